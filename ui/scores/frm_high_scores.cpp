// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/scores/frm_high_scores.h"

#include <QValidator>

#include <algorithm>
#include <array>
#include <vector>

#include "platform/window/accessibility.h"
#include "platform/window/pictures.h"
#include "platform/window/units.h"
#include "storage/player_name.h"
#include "ui/services/message_box.h"

namespace gridwell {
namespace {

using win::TwipsRect;
using win::TwipsToPixels;

// The window's design, in twips. The size is that of the client area, so the
// buttons at the bottom keep their margin whatever frame the system draws.
constexpr int kWidthTwips = 4605;
constexpr int kHeightTwips = 4770;
constexpr int kBelowMainWindowTwips = 1000;
constexpr int kRightOfMainWindowTwips = 150;
constexpr std::array<int, kHighScoreRows> kRowTops = {1680, 2160, 2640, 3120, 3600};
constexpr uint32_t kScoreColour = win::RgbColour(0, 0, 192);
constexpr const char* kBannerFile = "highscore.png";

win::FormDesign HighScoresDesign() {
    win::FormDesign design;
    design.Name = kHighScoresFormName;
    design.Caption = kHighScoresCaption;
    design.Border = win::BorderStyle::FixedSingle;
    design.ControlBox = false;
    design.MinButton = false;
    design.MaxButton = false;
    design.ClientSize = QSize(TwipsToPixels(kWidthTwips), TwipsToPixels(kHeightTwips));
    design.BackColor = win::kWhite;
    design.Position = win::StartUpPosition::Manual;
    return design;
}

// Keeps the name box to what the table stores whole: line breaks and tabs
// made blanks, other control characters dropped (a paste may bring them),
// and at most 20 characters as the player sees them. The box's own length
// limit cannot do this: it counts UTF-16 units, so a letter typed with a
// separate accent mark, or an emoji, would take two of the 20.
class PlayerNameValidator final : public QValidator {
  public:
    using QValidator::QValidator;

    State validate(QString& input, int& position) const override {
        const QString fitted = QString::fromStdString(FittedPlayerName(input.toStdString()));
        if (fitted != input) {
            input = fitted;
            position = std::min(position, static_cast<int>(input.size()));
        }
        return Acceptable;
    }
};

gdi::Font WindowFont() {
    return win::DesignFont("MS Sans Serif", 8.25, true);
}

win::Label& AddLabel(win::ControlArray<win::Label>& array, int row, QWidget* parent,
                     const QRect& place, uint32_t colour) {
    win::Label& label = array.Add(row, parent);
    label.Move(place.x(), place.y(), place.width(), place.height());
    label.SetBackStyle(win::BackStyle::Transparent);
    label.SetAlignment(win::TextAlignment::Center);
    label.SetFont(WindowFont());
    label.SetForeColor(colour);
    return label;
}

win::CommandButton& AddButton(QWidget* parent, const char* name, const char* caption,
                              int leftTwips) {
    auto* button = new win::CommandButton(parent);
    button->Name = name;
    button->SetCaption(caption);
    button->SetFont(WindowFont());
    const QRect place = TwipsRect(leftTwips, 4200, 975, 375);
    button->Move(place.x(), place.y(), place.width(), place.height());
    return *button;
}

}  // namespace

frmHighScores::frmHighScores(HighScoreState& state, const std::string& appFolder,
                             int32_t chosenGameNumber, QWidget* mainWindow,
                             const std::string& tableFolder)
    : win::Form(HighScoresDesign()),
      state_(state),
      file_(tableFolder.empty() ? appFolder : tableFolder),
      chosenGameNumber_(chosenGameNumber),
      mainWindow_(mainWindow) {
    if (mainWindow != nullptr) {
        // Owned by the main window: it stays above it and goes with it.
        setParent(mainWindow, windowFlags());
    }
    DesignControls(appFolder);
    OnDeactivate = [this] { OnDeactivateWindow(); };
    // Every opening builds the window afresh from the state.
    OnUnload = [this] { deleteLater(); };
}

void frmHighScores::DesignControls(const std::string& appFolder) {
    win::Canvas& client = Client();
    imgHighScore = new win::Image(&client);
    imgHighScore->Name = "imgHighScore";
    const QRect banner = TwipsRect(120, 120, 4185, 1350);
    imgHighScore->Move(banner.x(), banner.y(), banner.width(), banner.height());
    imgHighScore->SetPicture(win::LoadPicture(appFolder + kBannerFile));
    imgHighScore->SetAccessibleName(kHighScoresCaption);
    win::SetAccessibleRole(*imgHighScore, QAccessible::Graphic);
    // At the client's origin, so the labels keep their places.
    tblScores = new QWidget(&client);
    tblScores->setGeometry(client.rect());
    tblScores->setAccessibleName(kHighScoresCaption);
    std::vector<QWidget*> cells;
    for (int row = 0; row < kHighScoreRows; ++row) {
        DesignRow(row);
        cells.insert(cells.end(), {&lblPlace(row), &lblName(row), &lblScore(row)});
    }
    win::SetAccessibleTable(*tblScores, {"Place", "Name", "Score"}, cells);
    cmdOK = &AddButton(&client, "cmdOK", "OK", 840);
    cmdClear = &AddButton(&client, "cmdClear", "&Clear", 2640);
    cmdOK->OnClick = [this](int) { OnOK(); };
    cmdClear->OnClick = [this](int) { OnClear(); };
    SetDefaultButton(cmdOK);
    // Escape leaves as a click elsewhere does: the table and any entry as
    // they were before the window opened.
    SetEscapeCloses(true);
}

void frmHighScores::DesignRow(int row) {
    win::Canvas& client = Client();
    const int top = kRowTops[row];
    // The top row stands out in black; the others follow the system's text colour.
    const uint32_t ink = row == 0 ? win::kBlack : win::kWindowTextColour;
    AddLabel(lblPlace, row, tblScores, TwipsRect(360, top, 375, 255), ink)
        .SetCaption(std::to_string(row + 1) + ".");
    AddLabel(lblName, row, tblScores, TwipsRect(1080, top, 2175, 255), ink);
    // Outside the table: it takes the keyboard, and is read as a text box.
    win::TextBox& box = txtName.Add(row, &client);
    box.SetAccessibleName("Name for place " + std::to_string(row + 1));
    const QRect place = TwipsRect(1200, top, 2175, 285);
    box.Move(place.x(), place.y(), place.width(), place.height());
    box.SetFont(WindowFont());
    box.setValidator(new PlayerNameValidator(&box));
    box.SetVisible(false);
    AddLabel(lblScore, row, tblScores, TwipsRect(3720, top, 495, 255), kScoreColour);
}

void frmHighScores::LoadWindow() {
    Show();
    if (mainWindow_ != nullptr) {
        MoveTo(mainWindow_->x() + TwipsToPixels(kRightOfMainWindowTwips),
               mainWindow_->y() + TwipsToPixels(kBelowMainWindowTwips));
    }
    ShowView(LoadHighScoresWindow(state_, file_, chosenGameNumber_));
}

void frmHighScores::ShowView(const HighScoreView& view) {
    entryRow_ = view.EntryRow;
    for (int row = 0; row < kHighScoreRows; ++row) {
        lblName(row).SetCaption(view.Rows[row].Name);
        lblScore(row).SetCaption(view.Rows[row].Score);
    }
    cmdClear->SetEnabled(view.ClearEnabled);
    if (entryRow_ == 0) {
        return;
    }
    win::TextBox& box = txtName(entryRow_ - 1);
    lblName(entryRow_ - 1).SetVisible(false);
    box.SetText(view.EntryText);
    box.SetVisible(true);
    box.SetFocus();
    // Typing replaces the prompt and keeps the game number behind it.
    box.Select(0, view.EntrySelectionLength);
}

void frmHighScores::OnOK() {
    if (entryRow_ != 0) {
        const HighScoreSave saved = HighScoresOk(state_, file_, txtName(entryRow_ - 1).Text());
        if (saved.Result == HighScoreSaveResult::NoLongerEnters) {
            AskPlayer(QMessageBox::Information, kHighScoresCaption, kHighScoreNoLongerEnters);
        } else if (saved.Result == HighScoreSaveResult::NotSaved) {
            // The entry stays pending, so High Scores can offer it again.
            AskPlayer(QMessageBox::Warning, kHighScoresCaption,
                      std::string(kHighScoresNotSaved) + "\n\n" + saved.Reason);
        }
    }
    Unload();
}

void frmHighScores::OnClear() {
    if (AskPlayer(QMessageBox::Question, kClearHighScoresTitle, kClearHighScoresQuestion,
                  QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes) {
        return;
    }
    const FileOutcome cleared = HighScoresClear(file_);
    if (!cleared) {
        AskPlayer(QMessageBox::Warning, kHighScoresCaption,
                  std::string(kHighScoresNotCleared) + "\n\n" + cleared.Reason);
    }
    Unload();
}

void frmHighScores::OnDeactivateWindow() {
    // Our own message box takes the activation too; that is not leaving.
    if (!askingPlayer_) {
        Unload();
    }
}

QMessageBox::StandardButton frmHighScores::AskPlayer(QMessageBox::Icon icon,
                                                     const std::string& title,
                                                     const std::string& text,
                                                     QMessageBox::StandardButtons buttons) {
    askingPlayer_ = true;
    // The first button answers Enter, as the box has always done.
    const QMessageBox::StandardButton first =
        buttons.testFlag(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok;
    const QMessageBox::StandardButton answer = ShowMessageBox(
        {this, icon, QString::fromStdString(title), QString::fromStdString(text), buttons, first});
    askingPlayer_ = false;
    return answer;
}

frmHighScores& OpenHighScoresWindow(HighScoreState& state, const std::string& appFolder,
                                    int32_t chosenGameNumber, QWidget* mainWindow,
                                    const std::string& tableFolder) {
    if (auto* open = dynamic_cast<frmHighScores*>(win::FindForm(kHighScoresFormName))) {
        open->Unload();
    }
    auto* window = new frmHighScores(state, appFolder, chosenGameNumber, mainWindow, tableFolder);
    window->LoadWindow();
    return *window;
}

}  // namespace gridwell
