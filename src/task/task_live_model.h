#pragma once

#include <QJsonObject>
#include <QString>

#include "common/live_model_state.h"

// The live model's state as the task file's object "liveModel" holds it (see task_json.h).
QJsonObject LiveModelToJson(const LiveModelState& state);

// The state the object gives, or why it gives none, in a few Russian words. A key the object
// lacks keeps the state's default; a key it does not know is skipped. Every value must be a
// finite number of the kind the live model's boxes take; the speed is taken as the nearest on
// offer.
struct LiveModelReading {
  LiveModelState state;
  QString failure;
};
LiveModelReading LiveModelFromJson(const QJsonObject& object);
