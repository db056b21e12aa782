/*
 * Decides whether a read reply may continue the session. Non-password blocks pass, and so does a
 * password that matches. Otherwise the installed asker runs once and the check is repeated.
 */
#include "link/ModPassWord.h"

#include "link/LinkHooks.h"

namespace ModPassWord {

namespace {
AskPassWord& asker()
{
    static AskPassWord a;
    return a;
}
} // namespace

void SetPassWordAsker(AskPassWord ask)
{
    asker() = std::move(ask);
}

bool PassWordAccepted(const uint8_t* reply, int size)
{
    if (!GetPassWordFromCommData(reply, size))
        return true;
    if (CheckPassWord(reply, size))
        return true;
    if (asker())
        asker()();
    return CheckPassWord(reply, size);
}

void InstallPassWordHook()
{
    LinkHooks::hooks().passwordAccepted = [](const uint8_t* reply, int size) { return PassWordAccepted(reply, size); };
}

} // namespace ModPassWord
