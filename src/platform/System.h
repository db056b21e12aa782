#pragma once
// Starting other programs and opening documents, without waiting. Both go through a replaceable
// function, so tests can see what would have been started without starting anything.
#include <QString>
#include <QStringList>
#include <functional>

namespace platform::sys {

// Starts a program directly (no shell) with its arguments; true when it started.
using Starter = std::function<bool(const QString& program, const QStringList& args)>;
// Opens a document with the desktop's viewer; true when a viewer took it.
using Opener = std::function<bool(const QString& path)>;

// The starter in use (QProcess::startDetached until replaced; an empty one restores it).
Starter& starter();
// Starts program with args without waiting; false when it cannot be started.
bool startDetached(const QString& program, const QStringList& args = {});

// The document opener in use (the desktop's viewer until replaced; an empty one restores it).
// Lives with the window libraries: the desktop services need the GUI.
Opener& opener();
// Opens a document (help file) with the desktop's viewer.
bool openDocument(const QString& path);

} // namespace platform::sys
