#pragma once

// What one change of the configuration touched, so that an open view refreshes
// only what it shows.
struct DocumentChange
{
    enum class Scope {
        Channels,   // channels of one group (entries, count, work channel)
        Group,      // a group's settings besides its channels (valid flag, work group)
        Options,    // option features, weather channels, the record's other settings
        Tones,      // roger-beep tone sets
        Band,       // the band shown (view state)
        Everything, // the configuration was replaced (open, read, undo, import)
    };

    Scope scope = Scope::Everything;
    int band = -1;
    int group = 0;

    static DocumentChange channels(int band, int group) { return {Scope::Channels, band, group}; }
    static DocumentChange groupSettings(int band, int group) { return {Scope::Group, band, group}; }
    static DocumentChange options() { return {Scope::Options, -1, 0}; }
    static DocumentChange tones() { return {Scope::Tones, -1, 0}; }
    static DocumentChange bandShown() { return {Scope::Band, -1, 0}; }
    static DocumentChange everything() { return {}; }

    // Whether a view of (band, group) must refresh.
    bool touchesGroup(int b, int g) const
    {
        if (scope == Scope::Everything)
            return true;
        if (scope == Scope::Channels || scope == Scope::Group)
            return band == b && group == g;
        return false;
    }

    // The smallest change that covers both.
    DocumentChange mergedWith(const DocumentChange &other) const
    {
        if (scope == other.scope && band == other.band && group == other.group)
            return *this;
        const auto ofGroup = [](Scope s) {
            return s == Scope::Channels || s == Scope::Group;
        };
        if (ofGroup(scope) && ofGroup(other.scope) && band == other.band && group == other.group)
            return channels(band, group);
        return everything();
    }

    friend bool operator==(const DocumentChange &, const DocumentChange &) = default;
};
