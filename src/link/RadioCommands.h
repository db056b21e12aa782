#pragma once
// The main window's radio commands, free of widgets: codeplug read, codeplug write and the
// embedded-information read, with their questions and refusals before the session starts.
// Every question goes through platform::prompt(); the time-stamp window is reached through a hook.
#include <functional>

namespace RadioCommands {

// Asks whether the radio's clock is to be set from the PC before a write (sets gTimeCheck).
// The application sets it to the time-check window; the default takes no time stamp.
std::function<void()>& timeCheckHook();

// Codeplug read: unsaved-changes question (Yes saves first), confirmation 99105, then the
// session. True when the session was started.
bool ReadCodeplug();
// Codeplug write: confirmation 99106, refusal of an empty radio-ID, contact or zone list, the
// texts the radio would keep shorter than the codeplug holds them (by the ShortenPolicy), the
// time-stamp question, then the session. True when the session was started.
bool WriteCodeplug();
// Texts the radio keeps shorter than the codeplug holds them, before a write: asked (No the
// default; the window), refused naming them (headless), or written so (asked for headless).
enum class ShortenPolicy { Ask, Refuse, Accept };
void SetShortenPolicy(ShortenPolicy policy);
// Embedded-information read: no question; the session runs inside this call.
bool ReadEmbeddedInfo();

} // namespace RadioCommands
