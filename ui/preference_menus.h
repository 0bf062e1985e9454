// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's menus as the preferences see them: the Sounds check
// mark, the four strength items and the five history items of frmQuadix.
//
//     QuadixPreferenceMenus menus(window);
//     ReadPreferences(program.Prefs, menus);
//     AddCurrentGameToHistoryArrayAndMenu(program.State.GameNumber, program.Prefs, menus);
//     ...
//     WritePreferences(program.Prefs, menus);
//
// It holds only a reference to the window, so one can be made wherever it is
// needed; the check marks and captions stay the menu items' own.
#pragma once

#include <string>

#include "storage/preferences.h"

namespace gridwell {

class frmQuadix;

class QuadixPreferenceMenus final : public PreferenceMenus {
  public:
    explicit QuadixPreferenceMenus(frmQuadix& window) : window_(window) {}

    bool SoundsChecked() const override;
    void SetSoundsChecked(bool checked) override;
    void SetStrengthChecked(int index, bool checked) override;
    void ShowGameHistoryItem(int index, const std::string& caption) override;

  private:
    frmQuadix& window_;
};

}  // namespace gridwell
