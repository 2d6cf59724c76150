#include "phonetics/transcriber.h"

#include <gtest/gtest.h>

namespace lexorama::phonetics {
namespace {

const Transcriber &transcriber()
{
    static const Transcriber t;
    return t;
}

struct Case {
    const char *word;
    const char *expected;
};

class CapitalReadingExamples : public testing::TestWithParam<Case> {};

TEST_P(CapitalReadingExamples, ReadsCapitalsNamesAndAbbreviations)
{
    EXPECT_EQ(transcriber().Phoneme(GetParam().word), GetParam().expected) << GetParam().word;
}

INSTANTIATE_TEST_SUITE_P(
    Words, CapitalReadingExamples,
    testing::Values(
        // a foreign surname keeps its consonant before е hard; unstressed, it gets the list's stress
        Case{"Шопен", "ʂɐpˈɛn"}, Case{"ШопЕн", "ʂɐpˈɛn"}, Case{"Шопена", "ʂɐpˈɛnə"}, Case{"Вольтер", "vɐlʲtˈɛr"},
        Case{"Декарт", "dᵻkˈart"},
        // ...but not the case ending -е of a declined one
        Case{"Шопене", "ʂɐpˈɛnʲɪ"}, Case{"Декарте", "dᵻkˈartʲɪ"}, Case{"Стендале", "stᵻndˈalʲɪ"},
        Case{"Флориде", "flɐrʲˈidʲɪ"}, Case{"Бизе", "bʲɪzˈɛ"},
        // well-known foreign names and places: their stress, hard or soft as the norm has it
        Case{"Пикассо", "pʲɪkˈaso"}, Case{"Чикаго", "t͡ɕɪkˈaɡo"}, Case{"Гюго", "ɡʲʊɡˈo"}, Case{"Денвер", "dˈɛnvᵻr"}, Case{"Гегель", "ɡʲˈeɡʲɪlʲ"},
        Case{"Данте", "dˈantᵻ"},
        // brands: the list's stress, a foreign name's hard consonants and final о
        Case{"Лексус", "lˈɛksʊs"}, Case{"Нестле", "nᵻstlˈɛ"}, Case{"Бентли", "bˈɛntlʲɪ"}, Case{"Лего", "lˈɛɡo"}, Case{"Самсунга", "sɐmsˈunɡə"},
        // a name no list holds and the dictionary lacks: stressed like listed names with its
        // ending; read as a foreign name unless it ends like a Russian one
        Case{"Вестерфельд", "vᵻstᵻrfˈɛlʲt"}, Case{"Шварценеггер", "ʂvərt͡sᵻnˈɛɡᵻr"}, Case{"ВестерфЕльд", "vᵻstᵻrfˈɛlʲt"},
        Case{"Вестерфельде", "vᵻstᵻrfˈɛlʲdʲɪ"}, Case{"Пересветов", "pʲɪrʲɪsvʲˈetəf"}, Case{"Пересветовым", "pʲɪrʲɪsvʲˈetəvᵻm"},
        Case{"Заречинский", "zərʲɪt͡ɕˈinskʲɪj"},
        // ...or like a foreign place the language has made its own, soft
        Case{"Швеция", "ʂvʲˈet͡sᵻjə"}, Case{"Норвегии", "nɐrvʲˈeɡʲɪɪ"},
        // one vowel: it takes the stress
        Case{"Трамп", "trˈamp"}, Case{"Шер", "ʂˈɛr"},
        // a foreign name says the т or д that a native word's стл, стн, здн loses (счастливый)
        Case{"Костнер", "kˈostnᵻr"}, Case{"Уистлер", "ˈuɪstlᵻr"},
        // Russian names and places: stress from the list, soft consonants as usual, which the
        // decision list for new loanwords does not harden
        Case{"Москва", "mɐskvˈa"}, Case{"Пенза", "pʲˈenzə"}, Case{"Сергей", "sʲɪrɡʲˈej"},
        Case{"Корнеевича", "kɐrnʲˈejɪvʲɪt͡ɕə"}, Case{"Феликсовны", "fʲˈelʲɪksəvnᵻ"}, Case{"Мексика", "mʲˈeksʲɪkə"},
        Case{"Хельсинки", "xʲˈelʲsʲɪnkʲɪ"},
        // a first capital vowel with another capital vowel is a capital, not a stress mark
        Case{"ЭйнштЕйн", "ɪjnʂtˈɛjn"},
        // the only capital is the first vowel: it stays the stress mark, of a name too (a listed
        // Russian one soft, a foreign or unlisted one hard)
        Case{"Анна", "ˈanə"}, Case{"Артемовы", "ˈartʲɪməvᵻ"}, Case{"Эйнштейн", "ˈɛjnʂtᵻjn"}, Case{"Ангерштейн", "ˈanɡᵻrʂtᵻjn"},
        // a capitalised ordinary word is read as the word, a native one soft (Тесто)
        Case{"Мама", "mɐmə"}, Case{"МАма", "mˈamə"}, Case{"Тесто", "tʲɪstə"}, Case{"ТЕсто", "tʲˈestə"},
        // a capital consonant inside a word is an abbreviation, not a stress mark
        Case{"МГУ", "ɛmɡɛˈu"}));

TEST(CapitalReadingTest, AWordReadsTheSameWhateverStandsAroundIt)
{
    EXPECT_EQ(transcriber().Phoneme("МГУ имени Шопена"), "ɛmɡɛˈu ɪmʲɪnʲɪ ʂɐpˈɛnə");
    EXPECT_EQ(transcriber().Phoneme("ВИЧ-инфекция"), "vʲˈit͡ɕ ɪnfʲɪkt͡sᵻjə");
    EXPECT_EQ(transcriber().CreateCurrentPhoneme("МГУ"), "ɛmɡɛˈu");
}

} // namespace
} // namespace lexorama::phonetics
