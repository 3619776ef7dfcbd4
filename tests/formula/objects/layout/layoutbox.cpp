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
        // An object may itself be a row: the next one goes after its end.
        for (last = o; last->Next(); last = last->Next()) {
        }
    }
    return first;
}

} // namespace qv::test
