/*
 * Checks that a task record written as JSON comes back equal, and that hand-written JSON is either
 * read or refused with a reason. One helper builds a fully filled record; the round trips send it
 * through TaskToJson and TaskFromJson, while other tests parse the written bytes with Qt's own
 * JSON classes to pin the stored form. The locale is passed to both calls, because a record holds
 * box texts as the user sees them, whereas the file holds them with a decimal point. Reading
 * yields a TaskReading, whose task counts only when Read() is true and whose failure otherwise
 * carries the message in Russian.
 */
#include "task/task_json.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include "scoped_locale.h"
#include "task/task_controls.h"

namespace {

// Every input of the window set away from its start-up value: each box its own fraction, the
// last radio button of each frame, every check box ticked.
TaskRecord EveryInputChanged(const QLocale& locale) {
  TaskRecord task;
  task.comment = QStringLiteral("Пружина, шаг 0,05 — «крупный»");
  // The names come from the program's own table of controls, so an input added there is filled
  // here without a change to this function.
  const TaskControls& controls = TaskControlsOfForm1();
  // Steps of 10.5 from 1.25 give 1.25, 11.75, 22.25 and so on: no two boxes share a value, so
  // swapped boxes show up, and each text has a decimal separator for the locale to change. With
  // the 20 boxes counted below, the last is 1.25 + 19 × 10.5 = 200.75, still too small for a
  // thousands separator.
  double value = 1.25;
  for (Control box : controls.boxes) {
    task.boxes[box] = locale.toString(value, 'g', 15);
    value += 10.5;
  }
  // The last button is one the frame really owns, which reading demands: an option of another
  // frame is refused.
  for (const TaskFrame& frame : controls.frames) task.options[frame.frame] = frame.options.back();
  for (Control check : controls.checks) task.checks[check] = true;
  return task;
}

TEST(TaskJson, EveryInputSavedInOneLocaleReadsBackInTheOther) {
  const QLocale comma = ScopedLocale::Comma(), point = ScopedLocale::Point();
  // Both directions are run, since a conversion that did nothing would pass wherever the two
  // locales agree.
  for (const auto& [from, to] : {std::pair{comma, point}, std::pair{point, comma}}) {
    const TaskRecord saved = EveryInputChanged(from);
    const TaskReading reading = TaskFromJson(TaskToJson(saved, from), to);
    ASSERT_TRUE(reading.Read()) << reading.failure.toStdString();
    // The expected record is built anew in the reading locale: a box saved as "1,25" must come
    // back as "1.25". The comment is the same in both records, so its "0,05" must survive as plain
    // text, not be converted as a number.
    EXPECT_EQ(reading.task, EveryInputChanged(to));
    EXPECT_TRUE(reading.unknownNames.isEmpty());
  }
}

TEST(TaskJson, TheFileNamesItsFormatAndVersionAndKeepsPoints) {
  // Parsed without TaskFromJson, because a wrong key used by both the writer and the reader would
  // cancel out in a round trip.
  const QJsonObject root =
      QJsonDocument::fromJson(
          TaskToJson(EveryInputChanged(ScopedLocale::Comma()), ScopedLocale::Comma()))
          .object();
  EXPECT_EQ(root["format"].toString(), "velmor1-task");
  // The number is 2 even though this record has no live model: the version does not depend on what
  // the task contains.
  EXPECT_EQ(root["version"].toInt(), 2);
  EXPECT_EQ(root["comment"].toString(), "Пружина, шаг 0,05 — «крупный»");
  // Text1 is the first box of the table, so it got 1.25, which the comma locale wrote as "1,25".
  EXPECT_EQ(root["boxes"]["Text1"].toString(), "1.25");
  // The three sizes fix how many inputs a file holds; a control added to or taken from the table
  // has to be reflected here.
  EXPECT_EQ(root["boxes"].toObject().size(), 20);
  EXPECT_FALSE(root["boxes"].toObject().contains("Text5")) << "a result box is no input";
  EXPECT_EQ(root["options"]["Frame1"].toString(), "Option2");
  EXPECT_EQ(root["options"].toObject().size(), 7);
  EXPECT_EQ(root["checks"]["Check3"].toBool(), true);
  EXPECT_EQ(root["checks"].toObject().size(), 3);
}

TEST(TaskJson, WhatTheFileLacksIsNotInTheTaskAndUnknownKeysAreSkipped) {
  // The unknown Frame77 is skipped together with its option, whereas an unknown option in a known
  // frame makes the whole reading fail. The extra key "made by" at the top level is ignored and is
  // not listed among the unknown names.
  const TaskReading reading = TaskFromJson(
      R"({"format": "velmor1-task", "version": 1, "made by": "a later version",
          "boxes": {"Text35": "0.05", "Text99": "1", "Text24": "5"},
          "options": {"Frame9": "Option23", "Frame77": "Option1"},
          "checks": {"Check3": true, "Check9": false}})",
      ScopedLocale::Comma());
  ASSERT_TRUE(reading.Read()) << reading.failure.toStdString();
  TaskRecord expected;
  expected.boxes[Control::Text35] = "0,05";
  expected.options[Control::Frame9] = Control::Option23;
  expected.checks[Control::Check3] = true;
  // Comparing whole records also proves that nothing is filled in for absent inputs. The names
  // below follow the sections in the order boxes, options, checks; Text24 precedes Text99 although
  // the file has them the other way round, as QJsonObject keeps its keys sorted.
  EXPECT_EQ(reading.task, expected);
  // Names the window does not have (a result box is not an input either) are counted.
  EXPECT_EQ(reading.unknownNames, QStringList({"Text24", "Text99", "Frame77", "Check9"}));
}

TEST(TaskJson, AFileFromAnEditorThatWritesAByteOrderMarkReads) {
  // An ordinary literal rather than a raw one, since the mark's three bytes are written as
  // escapes, which a raw string would leave as text.
  const TaskReading reading = TaskFromJson(
      "\xEF\xBB\xBF{\"format\": \"velmor1-task\", \"version\": 1, \"boxes\": {\"Text6\": "
      "\"0.25\"}}",
      ScopedLocale::Comma());
  ASSERT_TRUE(reading.Read()) << reading.failure.toStdString();
  EXPECT_EQ(reading.task.boxes.at(Control::Text6), "0,25");
}

TEST(TaskJson, ABadFileGivesItsReasonAndNoTask) {
  struct Case {
    const char* name;
    const char* json;
    // Only a part of the message: the "cut off" case, for one, leaves out the byte position.
    const char* reason;
  };
  // A version that is missing, textual, fractional or 0 gives one and the same reason; only a
  // number above 2 is reported as a newer file. Messages name a control by its caption with its
  // name in brackets, and an option the window lacks, such as Option99, by its name alone.
  const Case cases[] = {
      {"not JSON", "Text1=1000", "это не текст JSON (ошибка около байта 1)"},
      {"cut off", R"({"format": "velmor1-task", "version": 1, "boxes": {)", "это не текст JSON"},
      {"not an object", R"(["velmor1-task", 1])", "в файле не объект JSON"},
      {"another format", R"({"format": "velmor2-task", "version": 1})",
       "это не задание Velmor1: формат «velmor2-task», а не «velmor1-task»"},
      {"no format", R"({"version": 1, "boxes": {}})", "нет названия формата «velmor1-task»"},
      {"newer version", R"({"format": "velmor1-task", "version": 3})",
       "задание сохранено более новой версией программы (версия формата 3, а эта программа "
       "читает версию 2)"},
      {"no version", R"({"format": "velmor1-task"})", "нет номера версии формата"},
      {"version as text", R"({"format": "velmor1-task", "version": "1"})",
       "нет номера версии формата"},
      {"fractional version", R"({"format": "velmor1-task", "version": 1.5})",
       "нет номера версии формата"},
      {"version 0", R"({"format": "velmor1-task", "version": 0})", "нет номера версии формата"},
      {"box as a number", R"({"format": "velmor1-task", "version": 1, "boxes": {"Text1": 1000}})",
       "текст поля m1 (Text1) — не строка"},
      {"box named by the label beside it",
       R"({"format": "velmor1-task", "version": 1, "boxes": {"Text35": 0.1}})",
       "текст поля «с шагом» (Text35) — не строка"},
      {"boxes as a list", R"({"format": "velmor1-task", "version": 1, "boxes": ["1000"]})",
       "«boxes» — не объект"},
      {"option of another frame",
       R"({"format": "velmor1-task", "version": 1, "options": {"Frame1": "Option24"}})",
       "в группе «разгон ракеты» (Frame1) нет переключателя «Рунге-Кутта» (Option24)"},
      {"frame without a caption, named by its buttons",
       R"({"format": "velmor1-task", "version": 1, "options": {"Frame9": "Option99"}})",
       "в группе «Эйлера» / «Рунге-Кутта» (Frame9) нет переключателя Option99"},
      {"option as a number",
       R"({"format": "velmor1-task", "version": 1, "options": {"Frame1": 2}})",
       "в группе «разгон ракеты» (Frame1) нет переключателя с таким именем"},
      {"check as a number", R"({"format": "velmor1-task", "version": 1, "checks": {"Check1": 1}})",
       "флажок «+F(s) и V(s)» (Check1) — не true и не false"},
      {"comment as a number", R"({"format": "velmor1-task", "version": 1, "comment": 5})",
       "комментарий — не строка"},
  };
  for (const Case& c : cases) {
    const TaskReading reading = TaskFromJson(c.json, ScopedLocale::Comma());
    EXPECT_FALSE(reading.Read()) << c.name;
    EXPECT_TRUE(reading.failure.contains(QString::fromUtf8(c.reason)))
        << c.name << ": " << reading.failure.toStdString();
    // A failure found late must not leave behind the parts already read, so the task has to equal
    // an empty record.
    EXPECT_EQ(reading.task, TaskRecord{}) << c.name;
  }
}

// Version 2 keeps the live model beside the inputs: every value of it reads back as it was.
TEST(TaskJson, TheLiveModelReadsBackWhole) {
  TaskRecord saved = EveryInputChanged(ScopedLocale::Comma());
  LiveModelState live;
  live.problem = LiveProblem::Rocket;
  live.h = 0.0125;
  live.Tk = 33.5;
  live.C = 1234.5;
  live.m1 = 777;
  live.w = 0.25;
  // A negative speed is accepted here, unlike a negative Tk, which is refused.
  live.Vn = -3.75;
  live.Vgo = 321;
  live.P = 55.5;
  live.shown = {false, true, false, true};
  // Has to be a speed on offer: another value would be moved to the nearest one on reading, as 3
  // becomes 4 below, and the records would differ.
  live.speed = 4;
  saved.liveModel = live;
  const QByteArray bytes = TaskToJson(saved, ScopedLocale::Comma());
  const TaskReading reading = TaskFromJson(bytes, ScopedLocale::Comma());
  ASSERT_TRUE(reading.Read()) << reading.failure.toStdString();
  EXPECT_EQ(reading.task, saved);
  const QJsonObject object = QJsonDocument::fromJson(bytes).object()["liveModel"].toObject();
  EXPECT_EQ(object["problem"].toString(), "rocket");
  EXPECT_EQ(object["h"].toDouble(), 0.0125);
  EXPECT_EQ(object["methods"]["rungeKutta"].toBool(), false);
}

// Without the live model a file of version 2 holds what version 1 held, but for its number; and
// the files of version 1 read as they did, a key "liveModel" there being one they did not know.
TEST(TaskJson, VersionOneFilesReadAsTheyDid) {
  const TaskRecord saved = EveryInputChanged(ScopedLocale::Comma());
  const QJsonObject root =
      QJsonDocument::fromJson(TaskToJson(saved, ScopedLocale::Comma())).object();
  // QJsonObject returns its keys sorted, hence the alphabetical list; "liveModel" must be absent
  // altogether, not present as null.
  EXPECT_EQ(root.keys(),
            QStringList({"boxes", "checks", "comment", "format", "options", "version"}));
  // The same kind of value, a string for "liveModel", makes a version 2 file fail, so success here
  // shows that the version is looked at first.
  const TaskReading one = TaskFromJson(
      R"({"format": "velmor1-task", "version": 1, "boxes": {"Text35": "0.05"},
          "liveModel": "not read in version 1"})",
      ScopedLocale::Comma());
  ASSERT_TRUE(one.Read()) << one.failure.toStdString();
  EXPECT_FALSE(one.task.liveModel);
  EXPECT_EQ(one.task.boxes.at(Control::Text35), "0,05");
}

// What a file lacks keeps the live model's default; what it holds must be what the boxes take.
TEST(TaskJson, TheLiveModelsValuesAreChecked) {
  const auto read = [](const char* live) {
    // The fragment becomes the value of "liveModel" and the last brace closes the root object.
    // Starting from a QByteArray makes + join the texts, which two character pointers could not
    // do.
    return TaskFromJson(
        QByteArray(R"({"format": "velmor1-task", "version": 2, "liveModel": )") + live + "}",
        ScopedLocale::Comma());
  };
  const TaskReading partial = read(R"({"h": 0.2, "speed": 3})");
  ASSERT_TRUE(partial.Read()) << partial.failure.toStdString();
  ASSERT_TRUE(partial.task.liveModel);
  EXPECT_EQ(partial.task.liveModel->h, 0.2);
  // Compared with a fresh LiveModelState rather than a number, so the check still holds if the
  // default changes.
  EXPECT_EQ(partial.task.liveModel->Tk, LiveModelState().Tk);
  EXPECT_EQ(partial.task.liveModel->speed, 4);  // ×3 is nearest ×4 of those on offer
  struct Case {
    const char* what;
    const char* live;
    const char* failure;
  };
  // Values out of range are refused, not corrected: a speed of 3 is moved to one on offer, but a
  // speed of 0 fails.
  const Case cases[] = {
      {"not an object", R"("spring")", "«liveModel» — не объект"},
      {"unknown problem", R"({"problem": "pendulum"})", "задача не «spring» и не «rocket»"},
      {"step as text", R"({"h": "0.1"})", "«h» — не подходящее число"},
      {"step of 0", R"({"h": 0})", "«h» — не подходящее число"},
      {"negative end time", R"({"Tk": -5})", "«Tk» — не подходящее число"},
      {"method as a number", R"({"methods": {"euler": 1}})", "метод — не true и не false"},
      {"speed of 0", R"({"speed": 0})", "«speed» — не число больше нуля"},
  };
  for (const Case& c : cases) {
    const TaskReading reading = read(c.live);
    EXPECT_FALSE(reading.Read()) << c.what;
    EXPECT_TRUE(reading.failure.contains(QString::fromUtf8(c.failure)))
        << c.what << ": " << reading.failure.toStdString();
    // Not even a model filled with defaults may remain after a failure.
    EXPECT_FALSE(reading.task.liveModel) << c.what;
  }
}

}  // namespace
