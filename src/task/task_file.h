#pragma once

#include <QLocale>
#include <QString>

#include "task_json.h"

// The suffix of task files, and the largest file taken for one: a task is a few kilobytes, so a
// larger file is refused before it is read.
inline constexpr char kTaskFileSuffix[] = "velmor1";
inline constexpr qint64 kTaskFileLimit = 1024 * 1024;

// The task in the file at path, or why it cannot be opened, in a few Russian words. Only a
// regular file (or a symbolic link to one) is read: a pipe, a socket or a device is refused at
// once, without waiting on it, and so is a file over the limit, before it is read.
TaskReading ReadTaskFile(const QString& path, const QLocale& user);
