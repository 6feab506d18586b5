#pragma once
// Whether a call throws the framework's invalid-argument exception (the exception is deleted).
#include <fw/Core.h>
#include <functional>

inline bool ThrowsInvalidArg(const std::function<void()>& f)
{
    try {
        f();
    } catch (CException* e) {
        bool ok = e->IsKindOf(RUNTIME_CLASS(CInvalidArgException));
        e->Delete();
        return ok;
    }
    return false;
}
