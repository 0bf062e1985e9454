// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/services/sound_effects.h"

#include <QApplication>
#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

#include <map>

#include "platform/window/dialogs.h"
#include "ui/program.h"

namespace gridwell {
namespace {

class QtSoundPlayer final : public SoundPlayer {
  public:
    QtSoundPlayer(const std::string& appFolder, std::function<void()> beep)
        : beep_(std::move(beep)) {
        for (const char* name : {kPutCardWave, kHiScoreWave, kUndoWave}) {
            Effect(appFolder + name);
        }
    }

    void Play(const std::string& path) override {
        QSoundEffect* effect = Effect(path);
        if (effect == nullptr) {
            beep_();
            return;
        }
        for (auto& [other, otherEffect] : effects_) {
            if (otherEffect != nullptr) {
                otherEffect->stop();
            }
        }
        effect->play();
    }

  private:
    // The loaded effect for `path`, or null when the file is not there.
    QSoundEffect* Effect(const std::string& path) {
        auto found = effects_.find(path);
        if (found != effects_.end()) {
            return found->second.get();
        }
        const QString file = QString::fromStdString(path);
        std::unique_ptr<QSoundEffect> effect;
        if (QFileInfo(file).isFile()) {
            effect = std::make_unique<QSoundEffect>();
            effect->setSource(QUrl::fromLocalFile(file));
        }
        return effects_.emplace(path, std::move(effect)).first->second.get();
    }

    std::function<void()> beep_;
    std::map<std::string, std::unique_ptr<QSoundEffect>> effects_;
};

SoundPlayer& PlayerOf(Program& program) {
    if (program.Sounds == nullptr) {
        program.Sounds = MakeSoundPlayer(program.AppFolder);
    }
    return *program.Sounds;
}

}  // namespace

std::unique_ptr<SoundPlayer> MakeSoundPlayer(const std::string& appFolder,
                                             std::function<void()> beep) {
    if (!beep) {
        beep = [] { QApplication::beep(); };
    }
    return std::make_unique<QtSoundPlayer>(appFolder, std::move(beep));
}

void PlaySoundEffect(Program& program, WaveFile which) {
    const char* name = nullptr;
    switch (which) {
        case WaveFile::PutCard:
            name = kPutCardWave;
            break;
        case WaveFile::HiScore:
            name = kHiScoreWave;
            break;
    }
    if (name == nullptr) {
        win::MsgBox("This wave file enumeration does not exist in Gridwell", win::MsgBoxButtons::Ok,
                    win::MsgBoxIcon::Exclamation, "Wave File does not exist");
        return;
    }
    PlayerOf(program).Play(program.AppFolder + name);
}

void PlayUndoSound(Program& program) {
    PlayerOf(program).Play(program.AppFolder + kUndoWave);
}

}  // namespace gridwell
