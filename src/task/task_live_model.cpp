/*
 * Writes the state of the live model as a JSON object and reads it back. Both directions go
 * through the same tables of values and methods and the same key names, so a value added to the
 * table is both written and read. Reading starts from a default state and replaces only what the
 * object names; the first unsuitable entry ends it with a failure, leaving the state partly
 * filled, so the failure has to be tested before the state is used.
 */
#include "task_live_model.h"

#include <QCoreApplication>
#include <QJsonValue>

namespace {

const QString kProblem = QStringLiteral("problem");
const QString kMethods = QStringLiteral("methods");
const QString kSpeed = QStringLiteral("speed");

// Indexed by IndexOf(method), so the order has to follow that index; a swap would silently
// exchange the methods in saved files.
constexpr const char* kMethodKeys[] = {"exact", "euler", "rungeKutta", "increments"};
constexpr LiveValue kValues[] = {LiveValue::h, LiveValue::Tk, LiveValue::C,   LiveValue::m1,
                                 LiveValue::w, LiveValue::Vn, LiveValue::Vgo, LiveValue::P};

QString ProblemName(LiveProblem problem) {
  return problem == LiveProblem::Rocket ? QStringLiteral("rocket") : QStringLiteral("spring");
}

// The text is translated at run time, so callers mark it with QT_TRANSLATE_NOOP in the same "Task"
// context for the translation tools to find it.
QString Failure(const char* what) {
  return QCoreApplication::translate("Task", "живая модель: %1")
      .arg(QCoreApplication::translate("Task", what));
}

}  // namespace

QJsonObject LiveModelToJson(const LiveModelState& state) {
  QJsonObject object;
  object[kProblem] = ProblemName(state.problem);
  for (LiveValue value : kValues) object[QString::fromLatin1(RangeOf(value).symbol)] = state[value];
  QJsonObject methods;
  for (LiveMethod method : kLiveMethods) {
    methods[QString::fromLatin1(kMethodKeys[IndexOf(method)])] = state.Shows(method);
  }
  object[kMethods] = methods;
  object[kSpeed] = state.speed;
  return object;
}

LiveModelReading LiveModelFromJson(const QJsonObject& object) {
  LiveModelReading reading;
  LiveModelState& state = reading.state;
  const QJsonValue problem = object.value(kProblem);
  if (!problem.isUndefined()) {
    if (problem.toString() == ProblemName(LiveProblem::Rocket)) {
      state.problem = LiveProblem::Rocket;
    } else if (problem.toString() == ProblemName(LiveProblem::Spring)) {
      state.problem = LiveProblem::Spring;
    } else {
      reading.failure = Failure(QT_TRANSLATE_NOOP("Task", "задача не «spring» и не «rocket»"));
      return reading;
    }
  }
  for (LiveValue value : kValues) {
    const QString key = QString::fromLatin1(RangeOf(value).symbol);
    const QJsonValue number = object.value(key);
    // An absent value keeps its default, so an object may name just some of them.
    if (number.isUndefined()) continue;
    const double v = number.toDouble();
    if (!number.isDouble() || !LiveValueAllowed(value, v)) {
      reading.failure =
          QCoreApplication::translate("Task", "живая модель: «%1» — не подходящее число").arg(key);
      return reading;
    }
    state[value] = v;
  }
  const QJsonValue methods = object.value(kMethods);
  if (!methods.isUndefined()) {
    if (!methods.isObject()) {
      reading.failure = Failure(QT_TRANSLATE_NOOP("Task", "«methods» — не объект"));
      return reading;
    }
    for (LiveMethod method : kLiveMethods) {
      const QJsonValue shown =
          methods.toObject().value(QString::fromLatin1(kMethodKeys[IndexOf(method)]));
      // A method the file does not name keeps its default visibility.
      if (shown.isUndefined()) continue;
      if (!shown.isBool()) {
        reading.failure = Failure(QT_TRANSLATE_NOOP("Task", "метод — не true и не false"));
        return reading;
      }
      state.shown[IndexOf(method)] = shown.toBool();
    }
  }
  const QJsonValue speed = object.value(kSpeed);
  if (!speed.isUndefined()) {
    if (!speed.isDouble() || !(speed.toDouble() > 0)) {
      reading.failure = Failure(QT_TRANSLATE_NOOP("Task", "«speed» — не число больше нуля"));
      return reading;
    }
    // The state takes what NearestLiveSpeed makes of the number, so the speed kept may differ from
    // the one in the file.
    state.speed = NearestLiveSpeed(speed.toDouble());
  }
  return reading;
}
