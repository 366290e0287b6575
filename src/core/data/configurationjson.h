#pragma once

#include <QJsonObject>

struct Configuration;

// The configuration as JSON under the model's own field names: "RadioSettings"
// with every field of the record (arrays indexed [band][group - 1], text fields
// raw with their padding) and "Channels", one object per channel in use.
QJsonObject configurationToJson(const Configuration &config);
