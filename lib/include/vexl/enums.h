// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <QtGlobal>

namespace vexl {

// VEXL_ERR_LOW and VEXL_ERR_HIGH bound the codes, one below and one above the codes 101 to 107
// between them.
enum VEXL_ErrConstants : qint32 {
    VEXL_ERR_LOW = 100,
    VEXL_ERR_INVALID_CONTEXT = 101,
    VEXL_ERR_INVALID_PARAMETER = 102,
    VEXL_ERR_INVALID_VALUE = 103,
    VEXL_ERR_FILE_MISSING = 104,
    VEXL_ERR_FILE_CORRUPT = 105,
    VEXL_ERR_REG_WRITE_ERROR = 106,
    VEXL_HELP_MISSING = 107,
    VEXL_ERR_HIGH = 108,
};

// Numbers between the named ones, such as 54 to 56, have no name here.
enum DiskErrConstants : qint32 {
    DISKERR_INTERNAL_ERR = 51,
    DISKERR_BAD_FILENAME = 52,
    DISKERR_FILE_NOT_FOUND = 53,
    DISKERR_DEVICE_IO_ERR = 57,
    DISKERR_FILE_ALREADY_EXISTS = 58,
    DISKERR_DISK_FULL = 61,
    DISKERR_TOO_MANY_FILES = 67,
    DISKERR_DEVICE_UNAVAILABLE = 68,
    DISKERR_PERMISSION_DENIED = 70,
    DISKERR_DISK_NOT_READY = 71,
    DISKERR_CANT_RENAME_WITH_DIFFERENT_DRIVE = 74,
    DISKERR_PATH_FILE_ACCESS_ERR = 75,
    DISKERR_PATH_NOT_FOUND = 76,
};

// Each code is a single bit: 1, 2, 4 and 16.
enum LogEventCode : qint32 {
    LOG_EVENT_ERROR = 1,
    LOG_EVENT_WARNING = 2,
    LOG_EVENT_INFORMATION = 4,
    LOG_EVENT_SEVERE = 16,
};

// The destinations 0 to 3 fit in the low two bits, and LOG_OVERWRITE and LOG_THREADID are bits
// above them, so LOG_TO_FILE | LOG_OVERWRITE is 18 and keeps both.
enum LogModeCode : qint32 {
    LOG_AUTO = 0,
    LOG_OFF = 1,
    LOG_TO_FILE = 2,
    LOG_TO_NT = 3,
    LOG_OVERWRITE = 16,
    LOG_THREADID = 32,
};

enum StartModeCodes : qint32 {
    SMODE_STANDALONE = 0,
    SMODE_AUTOMATION = 1,
};

enum WinHelpShowCmds : qint32 {
    HW_HIDE = 0,
    HW_SHOWNORMAL = 1,
    HW_SHOWMINIMIZED = 2,
    HW_SHOWMAXIMIZED = 3,
    HW_SHOWNOACTIVATE = 4,
    HW_SHOW = 5,
    HW_SHOWMINNOACTIVE = 7,
    HW_SHOWNA = 8,
    HW_SHOWDEFAULT = 10,
};

// Bit 0 is set in both NO_DELIM modes and bit 1 in both VARIABLE modes; HEX_FIXED_DELIM, which is
// 0, is the default of ToASCII and ToHex.
enum HexDataModes : qint32 {
    HEX_FIXED_DELIM = 0,
    HEX_FIXED_NO_DELIM = 1,
    HEX_VARIABLE_DELIM = 2,
    HEX_VARIABLE_NO_DELIM = 3,
};

enum ExecuteMethods : qint32 {
    EXECUTE_BY_ASSOCIATION = 0,
    EXECUTE_BY_COMMAND_LINE = 1,
};

// The object-error base a library code is raised on.
constexpr qint32 VEXL_OBJECT_ERROR_BASE = -2147221504;

} // namespace vexl
