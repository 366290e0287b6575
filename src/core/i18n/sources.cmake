target_sources(qj6150core PRIVATE
    core/i18n/catalogues.cpp core/i18n/catalogues.h
    core/i18n/language.h
    core/i18n/languages.cpp core/i18n/languages.h
    core/i18n/maincaptions.cpp core/i18n/maincaptions.h
    core/i18n/messagetable.cpp core/i18n/messagetable.h
    core/i18n/noticequeue.cpp core/i18n/noticequeue.h
    core/i18n/qttranslations.cpp core/i18n/qttranslations.h
    core/i18n/safetymessages.cpp core/i18n/safetymessages.h
    core/i18n/uitext.cpp core/i18n/uitext.h
    core/i18n/vocabulary.cpp core/i18n/vocabulary.h
)
