// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/select_game/select_game_dialog.h"

#include <QLineEdit>

#include "ui/game_number_entry.h"
#include "ui/services/message_box.h"

namespace gridwell {
namespace {

// Asks for a game number and yields it only once it has been accepted. Closing goes through done,
// which on OK parses the text and then stores a number, ends with none, or refuses and keeps the
// box open. AskGameNumber runs the dialog and reads the stored number after it has ended.
constexpr QPoint kBelowMainWindow(10, 100);

}  // namespace

SelectGameDialog::SelectGameDialog(QWidget* mainWindow) : QInputDialog(mainWindow) {
    setWindowTitle(kSelectGameTitle);
    setLabelText(kSelectGamePrompt);
    setTextValue(kSelectGameDefault);
    if (mainWindow != nullptr) {
        move(mainWindow->pos() + kBelowMainWindow);
    }
}

void SelectGameDialog::done(int result) {
    // Cleared on every attempt, so the result reflects only the latest one.
    gameNumber_.reset();
    if (result == Accepted) {
        const GameNumberEntry entry = ReadGameNumberEntry(textValue().toStdString());
        switch (entry.Verdict) {
            case GameNumberVerdict::Accepted:
                gameNumber_ = entry.GameNumber;
                break;
            case GameNumberVerdict::Empty:
                break;
            default:
                TellPlayer(this, QMessageBox::Warning, kInvalidGameNumberTitle,
                           GameNumberEntryMessage(entry.Verdict));
                // The box stays for the correction, the refused text ready
                // to be typed over.
                if (auto* box = findChild<QLineEdit*>()) {
                    box->selectAll();
                    box->setFocus();
                }
                // Skipping QInputDialog::done is what keeps the box open and exec waiting.
                return;
        }
    }
    QInputDialog::done(result);
}

std::optional<int32_t> AskGameNumber(QWidget* mainWindow) {
    SelectGameDialog dialog(mainWindow);
    dialog.exec();
    return dialog.GameNumber();
}

}  // namespace gridwell
