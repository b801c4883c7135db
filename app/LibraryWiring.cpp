// SPDX-License-Identifier: GPL-3.0-or-later
// The library panel inside the main window: created with the window, filled from the
// settings, and reached by the window's commands.
#include "LibraryWiring.h"

#include "CommandTable.h"
#include "Editor.h"
#include "Form1.h"
#include "LibraryDialogPrompts.h"
#include "LibraryPanel.h"
#include "PageContextMenu.h"
#include "Prompts.h"
#include "StarterLibrary.h"

#include <QUrl>
#include <QVBoxLayout>

namespace {
// The library's questions and messages through the window's own prompts, so that what the
// window shows, or what a test answers, also serves the library.
class TWindowLibraryPrompts : public TLibraryPrompts {
public:
  explicit TWindowLibraryPrompts(TPrompts& prompts) : Window(prompts) {}
  void Tell(QWidget* parent, const QString& text) override {
    Window.Tell(parent, text, TPrompts::TSeverity::Information);
  }
  bool AskOkCancel(QWidget* parent, const QString& text) override {
    return Window.AskYesNo(parent, text);
  }
  bool AskYesNo(QWidget* parent, const QString& text) override {
    return Window.AskYesNo(parent, text);
  }
  std::optional<QString> AskPageName(QWidget* parent, const QString& start) override {
    return Window.AskLibraryPageName(parent, start);
  }
  void ShowPageInfo(QWidget* parent, const QString& text) override {
    Window.Tell(parent, text, TPrompts::TSeverity::Information);
  }
  void OpenFolder(const QString& folder) override {
    Window.OpenInBrowser(QUrl::fromLocalFile(folder));
  }

private:
  TPrompts& Window;
};
} // namespace

void TForm1::BuildLibrary() {
  TLibraryPrompts* prompts = Options.LibraryPrompts;
  if (!prompts) {
    if (Options.Prompts)
      OwnLibraryPrompts = std::make_unique<TWindowLibraryPrompts>(*Options.Prompts);
    else
      OwnLibraryPrompts = std::make_unique<TLibraryDialogPrompts>(Lang);
    prompts = OwnLibraryPrompts.get();
  }
  auto* layout = new QVBoxLayout(Bibo_panel);
  layout->setContentsMargins(0, 0, 0, 0);
  LibraryView = new TLibraryPanel(Lang, *prompts, Bibo_panel);
  LibraryView->setObjectName(QStringLiteral("LibraryView"));
  LibraryView->KeepFileInfo = [this] { return Config.General.Dateiinfo; };
  LibraryView->Properties = &Properties;
  layout->addWidget(LibraryView);
}

void TForm1::ReadLibrarySettings() {
  // A first run, or a user who emptied it, finds the starter library in the standard folder.
  InstallStarterLibrary(Folder.LibraryRoot(), ProgramFolder(), Lang);
  LibraryView->ApplySettings(Config.Bibo);
}

void AddToLibrary(TForm1& window, const TEditor& page) {
  // The library file keeps the copies' texts as they show on the page they come from, which
  // is the current page.
  TTextExpander& expander = window.Pages().Model().Expander();
  const TExpansionModeScope asCurrentPage(expander, TExpansionMode::AsCurrentPage);
  window.Library().AddFromDrawing(page.Page(), expander.HandlerWithoutPage());
}

void BindLibraryCommands(TForm1& window, TCommandTable& commands) {
  commands.Bind(TCommandId::AddToLibrary, [&window] {
    if (TEditor* page = window.CurrentPage()) AddToLibrary(window, *page);
  });
  commands.Bind(TCommandId::PreviousLibrary, [&window] { window.Library().PreviousPage(); });
  commands.Bind(TCommandId::NextLibrary, [&window] { window.Library().NextPage(); });
}

void ConnectLibraryToPage(TForm1& window, TEditor& page, bool offered) {
  TPageContextMenu& menu = page.ContextMenu();
  menu.AddToLibrary->setVisible(false);
  if (!offered) return;
  QObject::connect(&menu, &QMenu::aboutToShow, &menu, [&menu, &page] {
    menu.AddToLibrary->setVisible(TLibraryPanel::HasSelectedComponent(page.Page()));
  });
  QObject::connect(menu.AddToLibrary, &QAction::triggered, &menu,
                   [&window, &page] { AddToLibrary(window, page); });
}
