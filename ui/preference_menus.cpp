// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/preference_menus.h"

#include "ui/frm_quadix.h"

namespace gridwell {

// Passes each call on to the menu items of the window, which must therefore outlive this object.
bool QuadixPreferenceMenus::SoundsChecked() const {
    return window_.mnuSounds->Checked();
}

void QuadixPreferenceMenus::SetSoundsChecked(bool checked) {
    window_.mnuSounds->SetChecked(checked);
}

void QuadixPreferenceMenus::SetStrengthChecked(int index, bool checked) {
    window_.mnuComputerStrength[index]->SetChecked(checked);
}

void QuadixPreferenceMenus::ShowGameHistoryItem(int index, const std::string& caption) {
    win::MenuItem& item = *window_.mnuGameHistory[index];
    // The caption is set first, so a hidden item does not appear with its old text.
    item.SetCaption(caption);
    item.SetVisible(true);
}

}  // namespace gridwell
