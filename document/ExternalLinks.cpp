// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExternalLinks.h"

#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <algorithm>
#include <iterator>

namespace {
// Names of programs, scripts, launchers and installers on Linux, Windows, macOS and Java.
const char* const ProgramSuffixes[] = {
    "desktop", "sh",       "bash", "zsh", "ksh", "csh", "tcsh",     "fish",   "command", "run",
    "bin",     "appimage", "exe",  "com", "bat", "cmd", "msi",      "scr",    "pif",     "cpl",
    "vbs",     "vbe",      "js",   "jse", "wsf", "wsh", "ps1",      "psm1",   "hta",     "lnk",
    "reg",     "py",       "pyw",  "pyc", "pl",  "rb",  "php",      "lua",    "tcl",     "jar",
    "class",   "apk",      "deb",  "rpm", "so",  "app", "workflow", "action",
};

// Content types the desktop starts rather than shows; scripts of most languages descend from
// application/x-executable as well.
const char* const ProgramTypes[] = {
    "application/x-executable",
    "application/x-pie-executable",
    "application/x-sharedlib",
    "application/x-shellscript",
    "application/x-desktop",
    "application/x-ms-dos-executable",
    "application/x-msdownload",
    "application/x-msi",
    "application/x-ms-shortcut",
    "application/x-java-archive",
    "application/vnd.appimage",
    "application/x-iso9660-appimage",
    "application/vnd.debian.binary-package",
    "application/x-rpm",
    "application/x-perl",
    "text/x-python",
    "text/x-python3",
    "application/x-ruby",
    "application/x-php",
    "text/javascript",
    "application/javascript",
    "text/x-tcl",
    "text/x-lua",
    "application/x-csh",
};

// Compares only the lower-cased text after the last dot, so "Setup.EXE" matches "exe" while
// "report.tar.gz" is checked as "gz".
bool HasProgramSuffix(const QString& path) {
  const QString suffix = QFileInfo(path).suffix().toLower();
  return std::any_of(std::begin(ProgramSuffixes), std::end(ProgramSuffixes),
                     [&](const char* name) { return suffix == QLatin1String(name); });
}

// QMimeDatabase judges by name and content, and inherits() also accepts aliases and types derived
// from a listed one, so a subtype counts as a program too.
bool HasProgramType(const QString& path) {
  const QMimeType type = QMimeDatabase().mimeTypeForFile(path);
  return std::any_of(std::begin(ProgramTypes), std::end(ProgramTypes),
                     [&](const char* name) { return type.inherits(QLatin1String(name)); });
}

// "http:" and the like; one letter before the colon is a Windows drive.
QString SchemeOf(const QString& target) {
  // A scheme needs at least two characters (a letter, then letters, digits, '+', '.' or '-'), so
  // "C:/plan.pdf" yields no scheme and is checked as a path, while "Mailto:x" yields "mailto".
  static const QRegularExpression scheme(QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]+):"));
  const QRegularExpressionMatch match = scheme.match(target);
  return match.hasMatch() ? match.captured(1).toLower() : QString();
}

// Takes the path by value so the backslashes can be replaced on the copy; a relative "docs/a.pdf"
// beside "/data/plan.vlt" becomes "/data/docs/a.pdf". Existence is tested before the program
// check, so a missing program is reported as Missing, not Refused.
TExternalLink CheckFile(QString path, const QString& documentFile) {
  path.replace(u'\\', u'/');
  if (QDir::isRelativePath(path)) {
    if (documentFile.isEmpty()) return {TExternalLink::Missing, {}};
    path = QFileInfo(documentFile).absoluteDir().filePath(path);
  }
  const QFileInfo file(path);
  if (!file.exists()) return {TExternalLink::Missing, {}};
  if (IsProgramFile(path)) return {TExternalLink::Refused, {}};
  return {TExternalLink::Open, QUrl::fromLocalFile(file.absoluteFilePath())};
}
} // namespace

// The name is checked first, then the name of the file a link resolves to (canonicalFilePath is
// empty when nothing exists there), then the execute permission, then the content type; any one of
// them makes it a program.
bool IsProgramFile(const QString& path) {
  const QFileInfo file(path);
  // A folder opens in the file manager.
  if (file.isDir()) return false;
  // A link may point to a program under a harmless name.
  const QString target = file.canonicalFilePath();
  if (HasProgramSuffix(path) || (!target.isEmpty() && HasProgramSuffix(target))) return true;
  return file.isExecutable() || HasProgramType(path);
}

TExternalLink CheckExternalLink(const QString& target, const QString& documentFile) {
  QString link = target.trimmed();
  if (link.isEmpty()) return {TExternalLink::Missing, {}};
  if (link.startsWith(QStringLiteral("www."), Qt::CaseInsensitive))
    link.prepend(QStringLiteral("http://"));
  const QString scheme = SchemeOf(link);
  if (scheme.isEmpty()) return CheckFile(link, documentFile);
  if (scheme == u"file") return CheckFile(QUrl(link).toLocalFile(), documentFile);
  if (scheme != u"http" && scheme != u"https" && scheme != u"mailto")
    return {TExternalLink::Refused, {}};
  // StrictMode refuses malformed addresses instead of repairing them, and such an address is
  // reported as Missing.
  const QUrl url(link, QUrl::StrictMode);
  if (!url.isValid()) return {TExternalLink::Missing, {}};
  return {TExternalLink::Open, url};
}
