#pragma once

// The controls of the option features window by their numeric ids; a change
// of a control is stored by its id.
enum class OptionControl : int {
    Mon = 8,
    Tot = 9,
    PublicBusy = 26,
    PublicHiCut = 27,
    VoxLevel = 29,
    VoxTime = 30,
    MicType = 33,
    RxNrBypass = 34,
    TxNrBypass = 35,
    FinMode = 37,
    CoarseMode = 39,
    PublicRoger = 40,
    PublicPower = 41,
    SwrProtect = 103,
    ShowSqlLevel = 300,
    ShowVolLevel = 301,
    ShowMicLevel = 302,
    ExtensionBand = 303,
    BeepTone = 305,
    Asq = 306,
};
