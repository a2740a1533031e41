/*
 * Checks the JSON written for the window designs and the string escaping it relies on. A small
 * recursive reader confirms that a text is one well-formed value but says nothing of its content.
 * The content is therefore checked separately: single strings against their exact escaped form,
 * and the whole document by counting keys and searching for known fragments.
 */
#include "forms/DesignJson.h"
#include "forms/Windows.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>

namespace runovnik {
namespace {

// A strict reader of JSON's grammar that only says whether the text is one
// well-formed value.
class JsonSyntax {
public:
    explicit JsonSyntax(std::string_view text) : text_(text) {}

    // The comma runs Blanks for its effect on at_, so trailing blanks pass and any other leftover
    // fails. The position is not reset, so an object serves for one call.
    bool WholeValue() { return Value() && (Blanks(), at_ == text_.size()); }

private:
    void Blanks()
    {
        while (at_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[at_])))
            ++at_;
    }
    bool Take(char c)
    {
        Blanks();
        if (at_ < text_.size() && text_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }
    bool Word(std::string_view word)
    {
        // substr stops at the end of the text, so a word cut short, such as "tru", compares
        // unequal.
        if (text_.substr(at_, word.size()) != word)
            return false;
        at_ += word.size();
        return true;
    }
    bool String()
    {
        if (!Take('"'))
            return false;
        while (at_ < text_.size()) {
            const auto c = static_cast<unsigned char>(text_[at_++]);
            if (c == '"')
                return true;
            // Raw control characters are not allowed inside a string. The cast to unsigned char
            // matters here: where char is signed, UTF-8 bytes above 0x7f would be negative and
            // fail this test.
            if (c < 0x20)
                return false;
            if (c == '\\') {
                if (at_ >= text_.size())
                    return false;
                // Taking the escaped character here keeps an escaped quote from ending the string.
                const char escaped = text_[at_++];
                if (escaped == 'u') {
                    for (int i = 0; i < 4; ++i)
                        if (at_ >= text_.size() || !std::isxdigit(static_cast<unsigned char>(text_[at_++])))
                            return false;
                } else if (std::string_view("\"\\/bfnrt").find(escaped) == std::string_view::npos) {
                    return false;
                }
            }
        }
        return false;
    }
    // Reads whole numbers only: in 1.5 it stops at the point, which the caller then turns down.
    // The final test rejects a lone minus, and at_ > start keeps it from looking at a character
    // before the number.
    bool Number()
    {
        const std::size_t start = at_;
        if (at_ < text_.size() && text_[at_] == '-')
            ++at_;
        while (at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_])))
            ++at_;
        return at_ > start && std::isdigit(static_cast<unsigned char>(text_[at_ - 1]));
    }
    // The caller has already taken the opening bracket. After a comma another item must follow, so
    // [1,] fails: the closing bracket is read as a value and is none.
    template <typename Item>
    bool List(char close, Item item)
    {
        if (Take(close))
            return true;
        do {
            if (!item())
                return false;
        } while (Take(','));
        return Take(close);
    }
    bool Value()
    {
        Blanks();
        if (at_ >= text_.size())
            return false;
        switch (text_[at_]) {
        case '{':
            ++at_;
            return List('}', [this] { return String() && Take(':') && Value(); });
        case '[': ++at_; return List(']', [this] { return Value(); });
        case '"': return String();
        case 't': return Word("true");
        case 'f': return Word("false");
        case 'n': return Word("null");
        default: return Number();
        }
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

struct EscapeCase {
    // Becomes the end of the test's name, so gtest needs it unique and made of letters, digits and
    // underscores.
    const char* name;
    std::string text;
    std::string json;
};

class JsonStrings : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(JsonStrings, EscapeWhatJsonForbidsAndKeepTheRest)
{
    EXPECT_EQ(JsonString(GetParam().text), GetParam().json);
    EXPECT_TRUE(JsonSyntax(JsonString(GetParam().text)).WholeValue());
}

// The control characters are given with their length, 3, because a string made from the literal
// alone would end at the zero byte.
INSTANTIATE_TEST_SUITE_P(Texts, JsonStrings,
                         ::testing::Values(EscapeCase{"Plain", "Bariéra", "\"Bariéra\""},
                                           EscapeCase{"Quote", "tlačítko \"Modifikuj\"", R"("tlačítko \"Modifikuj\"")"},
                                           EscapeCase{"Backslash", "a\\b", R"("a\\b")"},
                                           EscapeCase{"LineBreak", "a\nb", R"("a\nb")"},
                                           EscapeCase{"ControlCharacters", std::string("\x01\x1f\0", 3),
                                                      R"("\u0001\u001f\u0000")"}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(DesignJsonTest, OneWellFormedDocumentWithEveryControlAndMenuItem)
{
    const std::string json = DesignsAsJson();
    ASSERT_TRUE(JsonSyntax(json).WholeValue());
    std::size_t controls = 0;
    std::size_t menuItems = 0;
    for (const WindowEntry& entry : Windows()) {
        controls += entry.Controls.size();
        // A window may have no menu; where there is one, the 1 counts its submenu entry.
        if (const auto menu = MenuOf(entry.Window->Name))
            menuItems += 1 + menu->Items.size() + menu->Commands.size();
        EXPECT_NE(json.find("{\"name\":" + JsonString(entry.Window->Name)), std::string::npos);
    }
    std::size_t kinds = 0;
    // Quotes inside JSON strings are escaped, so a caption holding this same text could not match
    // and spoil the count.
    for (std::size_t at = json.find("\"kind\":"); at != std::string::npos; at = json.find("\"kind\":", at + 1))
        ++kinds;
    EXPECT_EQ(kinds, controls);
    // Counted from the menu tables, so an item added or removed there changes this sum of 36.
    EXPECT_EQ(menuItems, 1 + 13 + 3 + 1 + 18);
    EXPECT_NE(json.find(R"({"name":"Oprogramu1","caption":"Bariéra"})"), std::string::npos);
    EXPECT_NE(json.find(R"("headings":["Label1","Label2",)"), std::string::npos) << "the traits window's";
    EXPECT_NE(json.find(R"("readWithCaption":[{"caption":"Label1","text":"Label2"},)"), std::string::npos) << "About's";
}

} // namespace
} // namespace runovnik
