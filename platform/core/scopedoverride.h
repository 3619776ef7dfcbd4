#pragma once
// A stand-in installed in place of the real thing (a dialog, the desktop) for as long as an
// object lives: tests answer or watch through it without a window. Overrides nest; when one
// ends, the one before it comes back. `Tag` keeps overrides of the same signature apart.

#include <functional>
#include <utility>

namespace qv {

template <class Signature, class Tag>
class ScopedOverride {
public:
    using Function = std::function<Signature>;

    explicit ScopedOverride(Function function) : m_previous(std::move(installed()))
    {
        installed() = std::move(function);
    }
    ~ScopedOverride() { installed() = std::move(m_previous); }
    ScopedOverride(const ScopedOverride &) = delete;
    ScopedOverride &operator=(const ScopedOverride &) = delete;

    // The installed stand-in; empty when none is.
    static const Function &current() { return installed(); }

private:
    static Function &installed()
    {
        static Function function;
        return function;
    }

    Function m_previous;
};

} // namespace qv
