// The game program. Until the splash window and the full start-up are in
// place, it opens the main window straight away on a random deal.
#include <QApplication>

#include "platform/window/dialogs.h"
#include "ui/frm_quadix.h"
#include "ui/program.h"
#include "ui/window_start.h"

int main(int argc, char** argv) {
    using namespace gridwell;
    QApplication app(argc, argv);
    Program program;
    program.AppFolder = AsAppFolder(QCoreApplication::applicationDirPath().toStdString());
    std::string error;
    if (!program.Deckpix.Load(program.AppFolder, &error)) {
        win::MsgBox("Error loading DLL - Deckpix.dll", win::MsgBoxButtons::Ok,
                    win::MsgBoxIcon::Exclamation, "Gridwell - Form_Load");
        return 1;
    }
    program.Deckpix.ckCardInit();
    int result = 0;
    {
        frmQuadix window(program);
        OpenWithDealtGame(window);
        result = QApplication::exec();
    }
    program.Deckpix.ckCardTerm();
    program.Deckpix.Release();
    return result;
}
