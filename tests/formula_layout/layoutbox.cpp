/*
 * Chains the objects in list order through SetNext and returns the first; an empty list gives
 * null.
 */
#include "layoutbox.h"

namespace qv::test {

TExprClass *Row(std::initializer_list<TExprClass *> objects)
{
    TExprClass *first = nullptr;
    TExprClass *last = nullptr;
    for (TExprClass *o : objects) {
        if (last)
            last->SetNext(o);
        else
            first = o;
        last = o;
    }
    return first;
}

} // namespace qv::test
