// SPDX-License-Identifier: GPL-3.0-or-later
// Marks what the drawing layer's shared library shows to the program and to
// the libraries it loads; everything else stays inside.
#pragma once

#define GRIDWELL_GDI_API __attribute__((visibility("default")))
