// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/scores/high_scores_dialog.h"

#include <QLabel>
#include <QPainter>
#include <QValidator>

#include <algorithm>

#include "platform/gdi/text.h"
#include "platform/shipped/pictures.h"
#include "storage/player_name.h"
#include "ui/scores/score_table.h"
#include "ui/services/message_box.h"

namespace gridwell {
namespace {

// The window's design, in pixels. The size is that of the client area, so
// the buttons at the bottom keep their margin whatever frame the system
// draws.
constexpr QSize kClientSize(307, 318);
constexpr QPoint kBesideMainWindow(10, 67);
constexpr QRect kBannerPlace(8, 8, 279, 90);
constexpr std::array<int, kHighScoreRows> kNameBoxTops = {112, 144, 176, 208, 240};
constexpr int kNameBoxLeft = 80;
constexpr QSize kNameBoxSize(145, 19);
constexpr int kButtonTop = 280;
constexpr QSize kButtonSize(65, 25);
constexpr int kOkLeft = 56;
constexpr int kClearLeft = 176;
constexpr const char* kBannerFile = "highscore.png";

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

// A button that shows the keyboard's focus as a dotted frame inside its edge.
// The usual style draws a focused button as it draws the default one, so
// OK, the default, looked the same with and without the keys on it.
class FocusFramedButton final : public QPushButton {
  public:
    using QPushButton::QPushButton;

  protected:
    void paintEvent(QPaintEvent* event) override {
        QPushButton::paintEvent(event);
        if (!hasFocus()) {
            return;
        }
        QPainter painter(this);
        painter.setPen(QPen(palette().color(QPalette::ButtonText), 1, Qt::DotLine));
        painter.drawRect(
            rect().adjusted(kFocusInset, kFocusInset, -kFocusInset - 1, -kFocusInset - 1));
    }

  private:
    static constexpr int kFocusInset = 4;
};

QFont WindowFont() {
    return gdi::ToQFont({"MS Sans Serif", gdi::PointsToPixels(8.25), true});
}

QPushButton* AddButton(QWidget* parent, const char* name, const char* caption, int left) {
    auto* button = new FocusFramedButton(caption, parent);
    button->setObjectName(name);
    button->setFont(WindowFont());
    button->setGeometry(QRect(QPoint(left, kButtonTop), kButtonSize));
    return button;
}

}  // namespace

HighScoresDialog::HighScoresDialog(HighScoreState& state, const std::string& appFolder,
                                   int32_t chosenGameNumber, QWidget* mainWindow,
                                   const std::string& tableFolder)
    // A title and no buttons in it: the player answers with OK, Clear or Escape.
    : QDialog(mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      state_(state),
      file_(tableFolder.empty() ? appFolder : tableFolder),
      chosenGameNumber_(chosenGameNumber),
      mainWindow_(mainWindow) {
    setObjectName("frmHighScores");
    setWindowTitle(kHighScoresCaption);
    setFixedSize(kClientSize);
    setWindowModality(Qt::WindowModal);
    // Every opening builds the window afresh from the state.
    setAttribute(Qt::WA_DeleteOnClose);
    // The keys go back to the board once answered: a desktop without a
    // window manager (or one that does not) would leave them nowhere.
    connect(this, &QDialog::finished, this, [this] {
        if (mainWindow_ != nullptr) {
            mainWindow_->activateWindow();
        }
    });

    auto* banner = new QLabel(this);
    banner->setObjectName("imgHighScore");
    banner->setGeometry(kBannerPlace);
    banner->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    banner->setPixmap(QPixmap::fromImage(LoadPicture(appFolder + kBannerFile)));
    banner->setAccessibleName(kHighScoresCaption);

    table_ = new ScoreTable(this);
    table_->setAccessibleName(kHighScoresCaption);
    // Over the table and outside it: a box takes the keyboard, and is read
    // as a text box.
    for (int row = 0; row < kHighScoreRows; ++row) {
        auto* box = new QLineEdit(this);
        box->setObjectName(QString("txtName%1").arg(row + 1));
        box->setAccessibleName(QString("Name for place %1").arg(row + 1));
        box->setGeometry(QRect(QPoint(kNameBoxLeft, kNameBoxTops[row]), kNameBoxSize));
        box->setFont(WindowFont());
        box->setValidator(new PlayerNameValidator(box));
        box->hide();
        nameBoxes_[row] = box;
    }
    ok_ = AddButton(this, "cmdOK", "OK", kOkLeft);
    clear_ = AddButton(this, "cmdClear", "&Clear", kClearLeft);
    // Enter anywhere, Clear's focus included, means OK: only Space or a
    // click clears.
    ok_->setDefault(true);
    clear_->setAutoDefault(false);
    connect(ok_, &QPushButton::clicked, this, [this] { OnOk(); });
    connect(clear_, &QPushButton::clicked, this, [this] { OnClear(); });
}

void HighScoresDialog::SetNote(const QString& note) {
    setAccessibleDescription(note);
    for (QLineEdit* box : nameBoxes_) {
        box->setAccessibleDescription(note);
    }
    ok_->setAccessibleDescription(note);
}

void HighScoresDialog::Open() {
    ShowView(LoadHighScoresWindow(state_, file_, chosenGameNumber_));
    if (mainWindow_ != nullptr) {
        move(mainWindow_->pos() + kBesideMainWindow);
    }
    show();
    raise();
    activateWindow();
    if (entryRow_ != 0) {
        nameBoxes_[entryRow_ - 1]->setFocus();
    } else {
        ok_->setFocus();
    }
}

void HighScoresDialog::ShowView(const HighScoreView& view) {
    entryRow_ = view.EntryRow;
    for (int row = 0; row < kHighScoreRows; ++row) {
        table_->Cell(row, ScoreTable::kName).setText(QString::fromStdString(view.Rows[row].Name));
        table_->Cell(row, ScoreTable::kScore).setText(QString::fromStdString(view.Rows[row].Score));
    }
    clear_->setEnabled(view.ClearEnabled);
    if (entryRow_ == 0) {
        return;
    }
    QLineEdit& box = *nameBoxes_[entryRow_ - 1];
    table_->Cell(entryRow_ - 1, ScoreTable::kName).hide();
    box.setText(QString::fromStdString(view.EntryText));
    box.show();
    // Typing replaces the prompt and keeps the game number behind it.
    box.setSelection(0, view.EntrySelectionLength);
}

void HighScoresDialog::showEvent(QShowEvent* event) {
    // The window comes up as often from the keyboard (Ctrl+S, the Enter that
    // places the last card) as from the mouse: show where the keys go from
    // the start, not only after the first Tab.
    setAttribute(Qt::WA_KeyboardFocusChange);
    QDialog::showEvent(event);
}

void HighScoresDialog::paintEvent(QPaintEvent*) {
    QPainter(this).fillRect(rect(), Qt::white);
}

void HighScoresDialog::OnOk() {
    if (entryRow_ != 0) {
        const HighScoreSave saved =
            HighScoresOk(state_, file_, nameBoxes_[entryRow_ - 1]->text().toStdString());
        if (saved.Result == HighScoreSaveResult::NoLongerEnters) {
            TellPlayer(this, QMessageBox::Information, kHighScoresCaption,
                       kHighScoreNoLongerEnters);
        } else if (saved.Result == HighScoreSaveResult::NotSaved) {
            // The entry stays pending, so High Scores can offer it again.
            TellPlayer(
                this, QMessageBox::Warning, kHighScoresCaption,
                QString::fromStdString(std::string(kHighScoresNotSaved) + "\n\n" + saved.Reason));
        }
    }
    accept();
}

void HighScoresDialog::OnClear() {
    if (!ConfirmDestructive(this, kClearHighScoresTitle, kClearHighScoresQuestion)) {
        return;
    }
    if (const FileOutcome cleared = HighScoresClear(file_); !cleared) {
        TellPlayer(
            this, QMessageBox::Warning, kHighScoresCaption,
            QString::fromStdString(std::string(kHighScoresNotCleared) + "\n\n" + cleared.Reason));
    }
    accept();
}

HighScoresDialog& OpenHighScoresWindow(HighScoreState& state, const std::string& appFolder,
                                       int32_t chosenGameNumber, QWidget* mainWindow,
                                       const std::string& tableFolder, const QString& note) {
    // At most one, so that the main window's child is this state's window.
    if (mainWindow != nullptr) {
        // By dynamic_cast: findChildren's qobject_cast would take any of the
        // main window's dialogs (the Statistics window too) for this class,
        // which has no meta-object of its own.
        const QObjectList children = mainWindow->children();  // a copy: deleting changes it
        for (QObject* child : children) {
            delete dynamic_cast<HighScoresDialog*>(child);
        }
    }
    auto* window =
        new HighScoresDialog(state, appFolder, chosenGameNumber, mainWindow, tableFolder);
    if (!note.isEmpty()) {
        window->SetNote(note);
    }
    window->Open();
    return *window;
}

}  // namespace gridwell
