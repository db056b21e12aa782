#pragma once
// The programming-password decision of a radio session: when the password block arrives on the
// read-reply path, accept it, or ask for the password once and decide again. The block itself,
// the check and the write-back are in memmap/ModComm_PassWord.h.
#include "memmap/ModComm_PassWord.h"

#include <functional>

namespace ModPassWord {

// Shows the password dialog modally; OK leaves the typed text in gPassWordInput.
using AskPassWord = std::function<void()>;

// Sets what shows the dialog (FrmPassWord's installer does this); empty = nothing is shown, so a
// password that does not match ends the session.
void SetPassWordAsker(AskPassWord ask);

// The decision after a block-read reply was saved into the image: true for any block but the
// password block, and for the password block when its password is accepted at once or after the
// dialog; false ends the session (the caller's FinishSession(false)).
bool PassWordAccepted(const uint8_t* reply, int size);

// Puts PassWordAccepted into the session's password hook.
void InstallPassWordHook();

} // namespace ModPassWord
