target_sources(qj6150core PRIVATE
    i18n/language.h
    i18n/languagenames.cpp i18n/languagenames.h
    i18n/messagetable.cpp i18n/messagetable.h
    i18n/noticequeue.cpp i18n/noticequeue.h
    i18n/qttranslations.cpp i18n/qttranslations.h
    i18n/safetymessages.cpp i18n/safetymessages.h
    i18n/textpair.cpp i18n/textpair.h
    i18n/vocabulary.cpp i18n/vocabulary.h
)
