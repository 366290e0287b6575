target_sources(qj6150core PRIVATE
    core/i18n/language.h
    core/i18n/languagenames.cpp core/i18n/languagenames.h
    core/i18n/maincaptions.cpp core/i18n/maincaptions.h
    core/i18n/messagetable.cpp core/i18n/messagetable.h
    core/i18n/noticequeue.cpp core/i18n/noticequeue.h
    core/i18n/qttranslations.cpp core/i18n/qttranslations.h
    core/i18n/safetymessages.cpp core/i18n/safetymessages.h
    core/i18n/textpair.cpp core/i18n/textpair.h
    core/i18n/vocabulary.cpp core/i18n/vocabulary.h
)
