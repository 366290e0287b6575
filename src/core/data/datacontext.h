#pragma once

#include "core/data/dataprofile.h"
#include "core/data/programsettings.h"
#include "core/data/versionmanager.h"

// What opening, saving and the defaults need of the session: its settings
// (language, folders), the profile of the data (model, band) and the version
// pairing. The session owns all three; this only refers to them.
struct DataContext
{
    const ProgramSettings &settings;
    DataProfile &profile;
    VersionManager &versions;
};

// The three parts owned together, for tools, tests and the demo radio, which
// open or write data files without a session.
struct StandaloneDataContext
{
    ProgramSettings settings;
    DataProfile profile;
    VersionManager versions;

    DataContext context() { return {settings, profile, versions}; }
};
