// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QUrl>

// What opening the external link of a text may do. A link comes with the document, so it is
// outside input: it is handed to the desktop to open with its default application only when
// it is a web or mail address (http, https, mailto) or names an existing document or folder.
// A link naming a program, a script or a desktop launcher is refused, whatever its name
// claims, and so is an address of any other kind; nothing a link names is ever run.
struct TExternalLink {
  enum TVerdict {
    Open,    // hand Url to the desktop
    Missing, // a file that does not exist; the desktop could not open it
    Refused, // a program, a script, a launcher or an address of another kind
  };
  TVerdict Verdict = Missing;
  QUrl Url;
};

// Decides about the external target of a link in the document saved as `documentFile`, whose
// folder a relative path is taken from (empty for an untitled document: a relative path
// names nothing then). "www." addresses are web addresses; backslashes separate folders as
// well, for links written on Windows.
TExternalLink CheckExternalLink(const QString& target, const QString& documentFile);

// The file is one the desktop would run rather than show: executable, a script or program by
// its name or its content, or a desktop launcher.
bool IsProgramFile(const QString& path);
