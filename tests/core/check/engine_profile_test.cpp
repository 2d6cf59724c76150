// The engine tables: each built-in one reads, says what it must, and maps only to symbols its
// engine reads; a line the reader does not understand is named.
#include "check/engine_profile.h"
#include "check/engine_spelling.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace lexorama::check {
namespace {

// The built-in profiles in this order; rhvoice is not one of them.
TEST(EngineProfile, TheBuiltInTablesAreTheCommandLineEngines)
{
    EXPECT_EQ(EngineProfile::names(), (std::vector<std::string>{"polly", "azure", "google", "espeak-ng"}));
    EXPECT_FALSE(EngineProfile::named("rhvoice"));
    // For each engine: its notation, how severe an unknown symbol is, and whether it expects
    // decomposed characters.
    const struct {
        const char *name;
        EngineProfile::Notation notation;
        Severity unknownSymbol;
        bool decomposed;
    } cases[] = {
        {"polly", EngineProfile::Notation::Ipa, Severity::Warning, false},
        {"azure", EngineProfile::Notation::Ipa, Severity::Error, true},
        {"google", EngineProfile::Notation::Ipa, Severity::Warning, false},
        {"espeak-ng", EngineProfile::Notation::Espeak, Severity::Error, false},
    };
    for (const auto &c : cases) {
        const std::optional<EngineProfile> profile = EngineProfile::named(c.name);
        ASSERT_TRUE(profile) << c.name;
        EXPECT_EQ(profile->name, c.name);
        EXPECT_FALSE(profile->title.empty());
        EXPECT_EQ(profile->notation, c.notation) << c.name;
        EXPECT_EQ(profile->unknownSymbol, c.unknownSymbol) << c.name;
        EXPECT_EQ(profile->decomposed, c.decomposed) << c.name;
        EXPECT_FALSE(profile->languages.empty()) << c.name;
        EXPECT_FALSE(profile->alphabets.empty()) << c.name;
    }
    // The size limits and case sensitivity that the tables give.
    EXPECT_EQ(EngineProfile::named("polly")->maxLexiconCharacters, 4000u);
    EXPECT_EQ(EngineProfile::named("polly")->maxPhonemeCharacters, 100u);
    EXPECT_EQ(EngineProfile::named("azure")->maxLexiconBytes, 100000u);
    EXPECT_EQ(EngineProfile::named("azure")->caseSensitive, EngineProfile::CaseSensitivity::Yes);
}

// A mapping that leads to a symbol the engine does not read would lose the sound after all.
TEST(EngineProfile, EveryMappingLeadsToWhatTheEngineReads)
{
    // For each built-in profile, every non-empty mapping target is read into symbols, and each
    // symbol must be one the profile accepts; empty targets are skipped.
    for (const std::string &name : EngineProfile::names()) {
        const EngineProfile profile = *EngineProfile::named(name);
        const EngineSpelling spelling(profile);
        for (const auto &[from, mapping] : profile.mappings) {
            if (mapping.to.empty())
                continue;
            for (const SymbolUse &use : spelling.read(mapping.to)) {
                // offset and length locate the symbol in the bytes of mapping.to.
                const std::string_view symbol = std::string_view(mapping.to).substr(use.offset, use.length);
                EXPECT_TRUE(profile.accepts(symbol)) << name << ": " << from << " -> " << mapping.to;
            }
        }
    }
}

TEST(EngineProfile, ALineItDoesNotUnderstandIsNamed)
{
    // CRLF endings and # comment lines are accepted, and map a b exact gives a mapping from a to
    // b.
    EXPECT_EQ(EngineProfile::parse("engine x\r\n# note\nmap a b exact\n").mapping("a")->to, "b");
    // An unknown directive, a map kind other than exact, and a non-number limit must each throw
    // with a message naming the line.
    for (const char *text : {"engine x\nspeed 3\n", "engine x\nmap a b close\n", "max-phoneme-characters many\n"}) {
        try {
            EngineProfile::parse(text);
            // Reached only if parse returned instead of throwing.
            ADD_FAILURE() << text;
        } catch (const std::runtime_error &e) {
            EXPECT_NE(std::string(e.what()).find("строка"), std::string::npos) << e.what();
        }
    }
}

} // namespace
} // namespace lexorama::check
