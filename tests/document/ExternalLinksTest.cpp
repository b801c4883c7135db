// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExternalLinks.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// Builds a folder of sample files, one for each kind of link target that the verdicts below tell
// apart.
class ExternalLinks : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(Dir.isValid());
    Write(QStringLiteral("plan.pdf"), "%PDF-1.4\n");
    Write(QStringLiteral("notes.txt"), "just text\n");
    Write(QStringLiteral("run.sh"), "#!/bin/sh\necho hi\n");
    Write(QStringLiteral("start.desktop"), "[Desktop Entry]\nType=Application\nExec=xterm\n");
    // An executable without a suffix: the ELF magic bytes plus the owner's execute bit set just
    // below.
    Write(QStringLiteral("tool"), "\x7f"
                                  "ELF");
    QFile::setPermissions(Path(QStringLiteral("tool")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // A script without a suffix is known by its content.
    Write(QStringLiteral("setup"), "#!/usr/bin/env python3\nprint(1)\n");
    // A harmless name for a script.
    QFile::link(Path(QStringLiteral("run.sh")), Path(QStringLiteral("manual.pdf")));
    // An existing folder, which the cases below expect to open like a document.
    QDir(Dir.path()).mkdir(QStringLiteral("folder"));
  }

  QString Path(const QString& name) const { return Dir.filePath(name); }
  // ASSERT fails the test if the file cannot be created; the file closes when it goes out of
  // scope.
  void Write(const QString& name, const QByteArray& content) {
    QFile file(Path(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
  }

  QTemporaryDir Dir;
};

TEST_F(ExternalLinks, OnlyWebAddressesAndExistingDocumentsOpen) {
  const QString document = Path(QStringLiteral("drawing.vlt7"));
  struct Case {
    QString Target;
    QString DocumentFile;
    TExternalLink::TVerdict Verdict;
    QString Url; // for Open
  };
  const Case cases[] = {
      {"https://example.org/a?b=1", {}, TExternalLink::Open, "https://example.org/a?b=1"},
      {"HTTP://example.org", {}, TExternalLink::Open, "http://example.org"},
      {"mailto:service@example.org", {}, TExternalLink::Open, "mailto:service@example.org"},
      {"  www.example.org ", {}, TExternalLink::Open, "http://www.example.org"},
      {"ftp://example.org/file", {}, TExternalLink::Refused, {}},
      {"javascript:alert(1)", {}, TExternalLink::Refused, {}},
      {"smb://server/share", {}, TExternalLink::Refused, {}},
      {Path("plan.pdf"), {}, TExternalLink::Open, QUrl::fromLocalFile(Path("plan.pdf")).toString()},
      {QUrl::fromLocalFile(Path("notes.txt")).toString(),
       {},
       TExternalLink::Open,
       QUrl::fromLocalFile(Path("notes.txt")).toString()},
      {"plan.pdf", document, TExternalLink::Open, QUrl::fromLocalFile(Path("plan.pdf")).toString()},
      {"plan.pdf", {}, TExternalLink::Missing, {}},
      {Path("folder"), {}, TExternalLink::Open, QUrl::fromLocalFile(Path("folder")).toString()},
      {Path("missing.pdf"), {}, TExternalLink::Missing, {}},
      {Path("run.sh"), {}, TExternalLink::Refused, {}},
      {"run.sh", document, TExternalLink::Refused, {}},
      {QUrl::fromLocalFile(Path("run.sh")).toString(), {}, TExternalLink::Refused, {}},
      {Path("start.desktop"), {}, TExternalLink::Refused, {}},
      {Path("tool"), {}, TExternalLink::Refused, {}},
      {Path("setup"), {}, TExternalLink::Refused, {}},
      {Path("manual.pdf"), {}, TExternalLink::Refused, {}},
      {"", {}, TExternalLink::Missing, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Target.toStdString());
    const TExternalLink link = CheckExternalLink(c.Target, c.DocumentFile);
    EXPECT_EQ(link.Verdict, c.Verdict);
    // The Url is compared only for Open; the other verdicts have no address to check.
    if (c.Verdict == TExternalLink::Open) {
      EXPECT_EQ(link.Url.toString(), c.Url);
    }
  }
}
} // namespace
