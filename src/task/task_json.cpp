/*
 * Turns a task into the JSON text of a task file and back. Reading goes from the outside in: the
 * JSON itself, the format name, the version, the shape of the sections, then the values by name.
 * The first failure ends it, because each later stage runs only while the failure text in the
 * shared TaskReading is empty. Unknown names are no failure: they are collected and reading goes
 * on. A failed reading hands back an empty task, so a caller cannot apply half a file.
 */
#include "task_json.h"

#include <algorithm>
#include <cmath>

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include "shown_name.h"
#include "task_controls.h"
#include "task_live_model.h"
#include "task_numbers.h"

namespace {

// Writer and reader share these keys, and they are part of the file format: renaming one would
// make the section of existing files look absent.
const QString kFormat = QStringLiteral("format");
const QString kVersion = QStringLiteral("version");
const QString kComment = QStringLiteral("comment");
const QString kBoxes = QStringLiteral("boxes");
const QString kOptions = QStringLiteral("options");
const QString kChecks = QStringLiteral("checks");
const QString kLiveModel = QStringLiteral("liveModel");

bool Holds(const std::vector<Control>& controls, Control control) {
  return std::find(controls.begin(), controls.end(), control) != controls.end();
}

const TaskFrame* FrameOf(Control frame) {
  for (const TaskFrame& f : TaskControlsOfForm1().frames) {
    if (f.frame == frame) return &f;
  }
  return nullptr;
}

// The part of the object under key: an object, or absent (an empty one); anything else fails.
bool Section(const QJsonObject& root, const QString& key, QJsonObject& section, QString& failure) {
  const QJsonValue value = root.value(key);
  // An absent key leaves section as the caller made it, which is empty. A JSON null is not absent
  // and fails below.
  if (value.isUndefined()) return true;
  if (!value.isObject()) {
    failure =
        QCoreApplication::translate("Task", "«%1» — не объект с именами и значениями").arg(key);
    return false;
  }
  section = value.toObject();
  return true;
}

QString VersionFailure(const QJsonValue& version) {
  // Anything but a number reads as 0 here and fails the test below along with 0, negatives and
  // fractions. That test comes first, so 2.5 is reported as no version number, while 3 is reported
  // as a newer version.
  const double number = version.toDouble(0);
  if (!version.isDouble() || number < 1 || number != std::floor(number)) {
    return QCoreApplication::translate("Task",
                                       "у задания нет номера версии формата (целого числа от 1)");
  }
  if (number > kTaskFormatVersion) {
    return QCoreApplication::translate(
               "Task",
               "задание сохранено более новой версией программы (версия формата %1, а эта "
               "программа читает версию %2)")
        .arg(QString::number(number, 'g', 15))
        .arg(kTaskFormatVersion);
  }
  return {};
}

// Goes through the names of a section: a name that is not one of the controls the section may
// name is skipped and counted; for the others, take returns the failure of the value, if any.
template <typename Take>
void ReadNamed(const QJsonObject& section, const std::vector<Control>& known, TaskReading& reading,
               Take take) {
  // The test of Read() stops the loop at the first bad value, so the failure reported is not
  // overwritten by the next good one.
  for (auto it = section.begin(); it != section.end() && reading.Read(); ++it) {
    const std::optional<Control> control = ControlNamed(it.key());
    // A control that exists but belongs to another section, such as a check box named under
    // "boxes", counts as unknown too.
    if (!control || !Holds(known, *control)) {
      reading.unknownNames << it.key();
    } else {
      reading.failure = take(*control, it.value());
    }
  }
}

std::vector<Control> Frames() {
  std::vector<Control> frames;
  for (const TaskFrame& frame : TaskControlsOfForm1().frames) frames.push_back(frame.frame);
  return frames;
}

void ReadBoxes(const QJsonObject& boxes, const QLocale& user, TaskReading& reading) {
  ReadNamed(boxes, TaskControlsOfForm1().boxes, reading, [&](Control box, const QJsonValue& text) {
    if (!text.isString())
      return QCoreApplication::translate("Task", "текст поля %1 — не строка").arg(ShownName(box));
    // The file writes numbers with a decimal point; the text is brought to the user's number
    // format here, so the record holds it as the window would show it.
    reading.task.boxes[box] = BoxTextFromFile(text.toString(), user);
    return QString();
  });
}

void ReadOptions(const QJsonObject& options, TaskReading& reading) {
  ReadNamed(options, Frames(), reading, [&](Control frame, const QJsonValue& selected) {
    const std::optional<Control> option =
        selected.isString() ? ControlNamed(selected.toString()) : std::nullopt;
    // FrameOf cannot return null here, since ReadNamed passes on only the frames that Frames()
    // lists. A button that exists but belongs to another frame is refused, as it could not be the
    // choice of this one.
    if (!option || !Holds(FrameOf(frame)->options, *option)) {
      const QString named = !selected.isString()
                                ? QCoreApplication::translate("Task", "с таким именем")
                            : option ? ShownName(*option)
                                     : selected.toString();
      // The three cases name the culprit as well as they can: no string at all, a control of
      // another frame in the window's words, or an unknown name just as the file has it.
      return QCoreApplication::translate("Task", "в группе %1 нет переключателя %2")
          .arg(ShownName(frame), named);
    }
    reading.task.options[frame] = *option;
    return QString();
  });
}

void ReadChecks(const QJsonObject& checks, TaskReading& reading) {
  ReadNamed(checks, TaskControlsOfForm1().checks, reading,
            [&](Control check, const QJsonValue& on) {
              // Only true and false are taken: 1 or "true" is a failure and is not converted.
              if (!on.isBool())
                return QCoreApplication::translate("Task", "флажок %1 — не true и не false")
                    .arg(ShownName(check));
              reading.task.checks[check] = on.toBool();
              return QString();
            });
}

}  // namespace

QByteArray TaskToJson(const TaskRecord& task, const QLocale& user) {
  QJsonObject boxes, options, checks;
  // The record keeps box texts in the user's format, so they are converted for the file; this is
  // the reverse of the step in ReadBoxes and needs the same locale meaning.
  for (const auto& [box, text] : task.boxes) boxes[ControlName(box)] = BoxTextForFile(text, user);
  for (const auto& [frame, option] : task.options)
    options[ControlName(frame)] = ControlName(option);
  for (const auto& [check, ticked] : task.checks) checks[ControlName(check)] = ticked;
  QJsonObject root;
  root[kFormat] = QString::fromLatin1(kTaskFormatName);
  root[kVersion] = kTaskFormatVersion;
  root[kComment] = task.comment;
  root[kBoxes] = boxes;
  root[kOptions] = options;
  root[kChecks] = checks;
  // Without a live model the key is left out altogether, which the reader tells apart from an
  // empty object.
  if (task.liveModel) root[kLiveModel] = LiveModelToJson(*task.liveModel);
  return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

TaskReading TaskFromJson(const QByteArray& bytes, const QLocale& user) {
  TaskReading reading;
  QJsonParseError error;
  // An editor may begin a UTF-8 file with a byte-order mark, which JSON itself does not allow.
  const QByteArray bom = "\xEF\xBB\xBF";
  const QJsonDocument document =
      QJsonDocument::fromJson(bytes.startsWith(bom) ? bytes.mid(bom.size()) : bytes, &error);
  if (error.error != QJsonParseError::NoError) {
    reading.failure =
        QCoreApplication::translate("Task", "это не текст JSON (ошибка около байта %1)")
            .arg(error.offset);
    return reading;
  }
  if (!document.isObject()) {
    reading.failure =
        QCoreApplication::translate("Task", "в файле не объект JSON с именами и значениями");
    return reading;
  }
  const QJsonObject root = document.object();
  const QJsonValue format = root.value(kFormat);
  // A missing or non-string format gives an empty text here and so fails as well; the message then
  // tells a wrong format from none.
  if (format.toString() != QLatin1String(kTaskFormatName)) {
    reading.failure =
        format.isString()
            ? QCoreApplication::translate("Task", "это не задание Velmor1: формат «%1», а не «%2»")
                  .arg(format.toString(), QLatin1String(kTaskFormatName))
            : QCoreApplication::translate("Task",
                                          "это не задание Velmor1: нет названия формата «%1»")
                  .arg(QLatin1String(kTaskFormatName));
    return reading;
  }
  // The version is checked before any content, so a file of a newer version is reported as such
  // and not as one with odd values.
  reading.failure = VersionFailure(root.value(kVersion));
  if (!reading.Read()) return reading;

  const QJsonValue comment = root.value(kComment);
  if (!comment.isUndefined() && !comment.isString()) {
    reading.failure = QCoreApplication::translate("Task", "комментарий — не строка");
    return reading;
  }
  reading.task.comment = comment.toString();

  // Version 1 knew no live model: such a key there is skipped like any other it did not know.
  const bool withLiveModel = root.value(kVersion).toInt() >= 2 && root.contains(kLiveModel);
  QJsonObject boxes, options, checks, live;
  // All sections are checked for shape before any is read. The live model's is looked at only when
  // it counts, so in a version 1 file even a "liveModel" that is no object does no harm.
  if (!Section(root, kBoxes, boxes, reading.failure) ||
      !Section(root, kOptions, options, reading.failure) ||
      !Section(root, kChecks, checks, reading.failure) ||
      (withLiveModel && !Section(root, kLiveModel, live, reading.failure))) {
    return reading;
  }
  ReadBoxes(boxes, user, reading);
  if (reading.Read()) ReadOptions(options, reading);
  if (reading.Read()) ReadChecks(checks, reading);
  // The live model is set only when the file holds one; otherwise the task's optional stays empty.
  if (reading.Read() && withLiveModel) {
    LiveModelReading state = LiveModelFromJson(live);
    reading.failure = state.failure;
    reading.task.liveModel = state.state;
  }
  // Sections read before the failure have already filled the task, so it is emptied. The failure
  // and the unknown names stay.
  if (!reading.Read()) reading.task = {};
  return reading;
}
