// SPDX-License-Identifier: GPL-3.0-or-later
// An indexed array of controls of one kind, as the designs use them
// (cmdGrid(0..15), pctRow(0..3)): elements are reached by index, share their
// event handlers and know their Index. The window that holds the controls
// owns them (through Qt's parent); the array only names them.
#pragma once

#include <QWidget>

#include <cassert>
#include <map>
#include <string>

namespace gridwell::win {

template <typename Control>
class ControlArray {
  public:
    explicit ControlArray(std::string name) : name_(std::move(name)) {}

    // Makes a control of the design element `index`, on `parent`.
    Control& Add(int index, QWidget* parent) {
        assert(elements_.count(index) == 0);
        auto* control = new Control(parent);
        control->Name = name_;
        control->Index = index;
        elements_[index] = control;
        return *control;
    }

    // Creates element `index` at run time as a copy of the lowest element
    // (size, pictures, colours, tooltip, handlers); it starts hidden, at the
    // same place, as a newly loaded element does.
    Control& Load(int index) {
        assert(!elements_.empty() && elements_.count(index) == 0);
        Control& first = *elements_.begin()->second;
        Control& control = Add(index, first.parentWidget());
        control.CopyDesignFrom(first);
        control.move(first.pos());
        control.hide();
        return control;
    }

    bool Exists(int index) const { return elements_.count(index) != 0; }
    Control& operator()(int index) const {
        assert(Exists(index));
        return *elements_.at(index);
    }
    int Count() const { return static_cast<int>(elements_.size()); }
    const std::string& Name() const { return name_; }

    template <typename Visit>
    void ForEach(Visit&& visit) const {
        for (const auto& [index, control] : elements_) {
            visit(*control);
        }
    }

  private:
    std::string name_;
    std::map<int, Control*> elements_;
};

}  // namespace gridwell::win
