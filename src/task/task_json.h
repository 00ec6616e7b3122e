#pragma once

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <QStringList>

#include "task_record.h"

// The task as a file holds it: a JSON object in UTF-8,
//   {"format": "velmor1-task", "version": 1, "comment": "...",
//    "boxes": {"Text1": "1000", ...}, "options": {"Frame1": "Option1", ...},
//    "checks": {"Check1": false, ...}}
// with the numbers of the boxes written with a decimal point. Version 2 adds, where the task
// keeps the live model, the object
//    "liveModel": {"problem": "spring" or "rocket", "h": 0.05, "Tk": 20, "C": 1000, "m1": 1000,
//                  "w": 0.5, "Vn": 0, "Vgo": 200, "P": 100,
//                  "methods": {"exact": true, "euler": true, "rungeKutta": true,
//                              "increments": true}, "speed": 1}
// with its values as JSON numbers; a task without it is written as version 1 wrote it, but for
// the version. Files of version 1 are read as they always were.

inline constexpr char kTaskFormatName[] = "velmor1-task";
inline constexpr int kTaskFormatVersion = 2;

QByteArray TaskToJson(const TaskRecord& task, const QLocale& user);

// What a file's bytes give: the task, the names the file gives to boxes, frames or check boxes
// that the window does not have (they are skipped), or, when the bytes are no task this program
// can open, the reason in a few Russian words.
struct TaskReading {
  TaskRecord task;
  QStringList unknownNames;
  QString failure;  // empty when the task was read

  bool Read() const { return failure.isEmpty(); }
};

// Keys of the object that the program does not know are skipped; a box, frame or check box that
// the file does not name is not in the task.
TaskReading TaskFromJson(const QByteArray& bytes, const QLocale& user);
