# SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
# SPDX-License-Identifier: LGPL-2.1-or-later
# find_package(VEXL10) gives the imported target VEXL10::vexl10: the library, its run-time and the
# headers (#include "vexl/creg.h"). Its headers include Qt Core's and its dialogs stand on Qt Widgets,
# so both come with it.
include(CMakeFindDependencyMacro)
find_dependency(Qt6 COMPONENTS Core Widgets)
include(${CMAKE_CURRENT_LIST_DIR}/VEXL10Targets.cmake)
