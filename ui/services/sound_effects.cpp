// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/services/sound_effects.h"

#include <QApplication>
#include <QFileInfo>
#include <QSoundEffect>
#include <QThread>
#include <QUrl>

#include <map>

#include "ui/program.h"
#include "ui/services/message_box.h"

namespace gridwell {
namespace {

// Owns the effects and plays them, on the sound thread. Starting a sound
// takes the audio system's locks, shared with its own threads, and without
// a sound server it goes to the disk each time; a click that did this on
// the window's thread waited milliseconds whenever other programs kept
// every core busy.
class SoundDesk final : public QObject {
  public:
    void Load(const QString& file) { Effect(file); }

    void Play(const QString& file) {
        QSoundEffect* effect = Effect(file);
        for (auto& [other, otherEffect] : effects_) {
            otherEffect->stop();
        }
        effect->play();
    }

  private:
    QSoundEffect* Effect(const QString& file) {
        std::unique_ptr<QSoundEffect>& effect = effects_[file];
        if (effect == nullptr) {
            effect = std::make_unique<QSoundEffect>();
            effect->setSource(QUrl::fromLocalFile(file));
        }
        return effect.get();
    }

    std::map<QString, std::unique_ptr<QSoundEffect>> effects_;
};

class QtSoundPlayer final : public SoundPlayer {
  public:
    QtSoundPlayer(const std::string& appFolder, std::function<void()> beep)
        : beep_(std::move(beep)) {
        thread_.setObjectName(QStringLiteral("Sounds"));
        desk_->moveToThread(&thread_);
        thread_.start();
        for (const char* name : {kPutCardWave, kHiScoreWave, kUndoWave}) {
            const std::string path = appFolder + name;
            if (IsFile(path)) {
                QMetaObject::invokeMethod(
                    desk_,
                    [desk = desk_, file = QString::fromStdString(path)] { desk->Load(file); });
            }
        }
    }

    ~QtSoundPlayer() override {
        // The effects belong to the sound thread and are deleted there.
        QMetaObject::invokeMethod(
            desk_, [desk = desk_] { delete desk; }, Qt::BlockingQueuedConnection);
        thread_.quit();
        thread_.wait();
    }

    // Only the question whether the file is there is answered here, so that
    // a missing file beeps at once.
    void Play(const std::string& path) override {
        if (!IsFile(path)) {
            beep_();
            return;
        }
        QMetaObject::invokeMethod(
            desk_, [desk = desk_, file = QString::fromStdString(path)] { desk->Play(file); });
    }

  private:
    // Asked of the disk once per path: the game plays its three files over
    // and over.
    bool IsFile(const std::string& path) {
        auto found = present_.find(path);
        if (found == present_.end()) {
            found = present_.emplace(path, QFileInfo(QString::fromStdString(path)).isFile()).first;
        }
        return found->second;
    }

    std::function<void()> beep_;
    std::map<std::string, bool> present_;
    QThread thread_;
    SoundDesk* desk_ = new SoundDesk;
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
        // Not reached while every WaveFile names a file; nothing says which
        // window was playing, so the box stands on its own.
        TellPlayer(nullptr, QMessageBox::Warning, "Wave File does not exist",
                   "This wave file enumeration does not exist in Gridwell");
        return;
    }
    PlayerOf(program).Play(program.AppFolder + name);
}

void PlayUndoSound(Program& program) {
    PlayerOf(program).Play(program.AppFolder + kUndoWave);
}

}  // namespace gridwell
