// The window's keyboard table and its auto-select rules, as the toolkits
// ask them: one table of short scripts, each a few inputs to the form's
// controls with what every one of them must do. A script runs on rules of
// its own, so what the rules remember shows in its later steps.

#include "app/form/key_rules.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "support/key_inputs.h"

namespace tetraeder {
namespace {

using namespace test;

// The rows name controls by the part they play, so a step reads as a rule about fields or buttons.
constexpr int kField = kIdEingabe;
// A second field is needed to show that each field keeps an auto-select state of its own and that
// a result field answers the keys as the input field does.
constexpr int kResultField = kIdVol;
// Two different buttons are needed to show that Enter going down on one and coming up on the other
// presses neither.
constexpr int kButton = kIdBerechne;
// Enter on this button gives kPress as on the other one, while C, c and Alt+C give kPressClose on
// either of them.
constexpr int kClose = kIdBitBtn1;
// For input that reaches none of the form's controls: Alt+C still closes the window there, while
// Escape and a plain c are left alone with kDefault.
constexpr int kElsewhere = KeyRules::kNoControl;

using R = Response;

// One input to one control and what must come of it. The rows fill the members by position, so
// their order here is part of how the tables are written.
struct Step {
  // Besides the constants above this can be the id of a label, as in the Alt+C row, where the
  // focus does not matter.
  int control;
  Input input;
  // In the rows kDefault leaves the input to the control or the window, and kSwallow ends it
  // there, so that for example Enter inserts nothing in a field.
  Response response;
  // Whether the control is a field that has auto-selected afterwards.
  bool autoSelected = false;
};

// The steps of a case build on each other: a key release is judged by the press before it, and a
// click by how the focus came. Reordering them changes what is tested.
struct RuleCase {
  // Also the source of the test's name, so two cases of one table must still differ once NameOf
  // has replaced their spaces and punctuation.
  const char* what;
  std::vector<Step> steps;
};

// GoogleTest finds this by the argument's namespace. Without it a failing case would be shown as
// the raw bytes of the struct.
void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.what; }

// "Enter on a button ..." -> "Enter_on_a_button_...": a test name of its own.
std::string NameOf(const ::testing::TestParamInfo<RuleCase>& info) {
  // GoogleTest accepts only ASCII letters, digits and underscores in such a name, wants it
  // non-empty and wants it unique within one instantiation.
  std::string name;
  for (const char* c = info.param.what; *c != '\0'; ++c) {
    // The cast is needed because isalnum is undefined for negative values, which a plain char can
    // hold outside ASCII. Digits pass as well, so "F4" stays whole.
    const bool letter = std::isalnum(static_cast<unsigned char>(*c)) != 0;
    if (letter) {
      name += *c;
    } else if (!name.empty() && name.back() != '_') {
      // A run of other characters gives one underscore, and none at the start: "Enter down, the
      // focus" becomes "Enter_down_the_focus", with one underscore for the comma and the space
      // together.
      name += '_';
    }
  }
  while (!name.empty() && name.back() == '_') name.pop_back();
  return name;
}

// Holds nothing itself, as the rules object lives in the test body. Both tables below run through
// this one suite.
class KeyTable : public ::testing::TestWithParam<RuleCase> {};

TEST_P(KeyTable, EveryStepDoesWhatTheTableSays) {
  // Made once per case and not once per step, so a press or a selection from an early step is
  // still known in a later one.
  KeyRules rules;
  int n = 0;
  for (const Step& step : GetParam().steps) {
    // Steps are counted from 1, so a failure message points to the row's entry by its place in the
    // list.
    SCOPED_TRACE(::testing::Message() << "step " << ++n);
    // Decide has to come before AutoSelected, since it is the call that changes the remembered
    // state. A mismatch does not stop the case, so one wrong step can make the following ones fail
    // too.
    EXPECT_EQ(rules.Decide(step.control, step.input), step.response);
    // Asked for buttons, labels and kElsewhere as well, where the rows expect false throughout.
    EXPECT_EQ(rules.AutoSelected(step.control), step.autoSelected);
  }
}

// A step without a fourth value expects no auto-select. The Enter rows show what a button press
// needs: a first, non-repeating Down on the same button, with no loss of focus before the final
// Up. When Enter is held, Down arms the press, RepeatUp and Repeat are swallowed without using it
// up, Up gives kPress, and a second Up finds nothing left and is swallowed. A field needs no such
// press: any final Up of Enter selects its text. Down(U'c') is a key that brings its character
// along, while Down(NamedKey::kOther) followed by Char(U'c') is one whose character comes
// separately; only the step with the character closes.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyTable,
    ::testing::Values(
        // The focus round the tab order.
        RuleCase{"Tab",
                 {{kField, Down(NamedKey::kTab), R::kFocusNext},
                  {kButton, Down(NamedKey::kTab), R::kFocusNext}}},
        RuleCase{"Shift+Tab",
                 {{kField, Down(NamedKey::kTab, kShift), R::kFocusPrevious},
                  {kClose, Down(NamedKey::kTab, kShift), R::kFocusPrevious}}},
        RuleCase{"Ctrl+Tab and Alt+Tab are not the window's",
                 {{kField, Down(NamedKey::kTab, kCtrl), R::kDefault},
                  {kButton, Down(NamedKey::kTab, kCtrl), R::kDefault},
                  {kButton, Down(NamedKey::kTab, kAlt), R::kDefault}}},
        RuleCase{"Tab's character makes no sound",
                 {{kField, Char(U'\t'), R::kSwallow}, {kButton, Char(U'\t'), R::kSwallow}}},
        RuleCase{"arrows move the focus from a button",
                 {{kButton, Down(NamedKey::kRight), R::kFocusNext},
                  {kButton, Down(NamedKey::kDown), R::kFocusNext},
                  {kClose, Down(NamedKey::kLeft), R::kFocusPrevious},
                  {kClose, Down(NamedKey::kUp), R::kFocusPrevious}}},
        RuleCase{"arrows move the caret in a field",
                 {{kField, Down(NamedKey::kRight), R::kDefault},
                  {kField, Down(NamedKey::kDown), R::kDefault},
                  {kResultField, Down(NamedKey::kLeft), R::kDefault},
                  {kResultField, Down(NamedKey::kUp), R::kDefault}}},
        RuleCase{"Space is the button's own press",
                 {{kButton, Down(U' '), R::kDefault},
                  {kButton, Up(NamedKey::kOther), R::kDefault},
                  {kField, Down(U' '), R::kDefault},
                  {kField, Up(NamedKey::kOther), R::kDefault}}},
        RuleCase{"a key that comes without its character is the control's own",
                 {{kButton, Down(NamedKey::kOther), R::kDefault},
                  {kField, Down(NamedKey::kOther), R::kDefault},
                  {kClose, Down(NamedKey::kOther, kShift), R::kDefault}}},

        // Enter.
        RuleCase{"Enter on a button presses it when the key comes up",
                 {{kButton, Down(NamedKey::kEnter), R::kSwallow},
                  {kButton, Up(NamedKey::kEnter), R::kPress}}},
        RuleCase{"Enter on the close button presses it",
                 {{kClose, Down(NamedKey::kEnter), R::kSwallow},
                  {kClose, Up(NamedKey::kEnter), R::kPress}}},
        RuleCase{"Enter with a modifier is Enter",
                 {{kButton, Down(NamedKey::kEnter, kShift), R::kSwallow},
                  {kButton, Up(NamedKey::kEnter), R::kPress}}},
        RuleCase{"Enter held down presses once, when it comes up at last",
                 {{kButton, Down(NamedKey::kEnter), R::kSwallow},
                  {kButton, RepeatUp(NamedKey::kEnter), R::kSwallow},
                  {kButton, Repeat(NamedKey::kEnter), R::kSwallow},
                  {kButton, Up(NamedKey::kEnter), R::kPress},
                  {kButton, Up(NamedKey::kEnter), R::kSwallow}}},
        RuleCase{"Enter coming up in a field selects, wherever it went down",
                 {{kField, Up(NamedKey::kEnter), R::kSelectAll, true},
                  {kClose, Down(NamedKey::kEnter), R::kSwallow},
                  {kClose, Down(NamedKey::kTab), R::kFocusNext},
                  {kClose, FocusOut(), R::kDefault},
                  {kResultField, FocusIn(), R::kSelectAll, true},
                  {kResultField, Up(NamedKey::kEnter), R::kSelectAll, true}}},
        RuleCase{"a release whose press went elsewhere presses nothing",
                 {{kButton, Up(NamedKey::kEnter), R::kSwallow},
                  {kField, Down(NamedKey::kEnter), R::kSwallow},
                  {kButton, Up(NamedKey::kEnter), R::kSwallow}}},
        RuleCase{"Enter down on one button, up on the other after the focus moved",
                 {{kButton, Down(NamedKey::kEnter), R::kSwallow},
                  {kButton, Down(NamedKey::kTab), R::kFocusNext},
                  {kButton, FocusOut(), R::kDefault},
                  {kClose, FocusIn(), R::kDefault},
                  {kClose, Up(NamedKey::kEnter), R::kSwallow}}},
        RuleCase{"Enter down, the focus away and back: no press",
                 {{kButton, Down(NamedKey::kEnter), R::kSwallow},
                  {kButton, FocusOut(), R::kDefault},
                  {kButton, FocusIn(), R::kDefault},
                  {kButton, Up(NamedKey::kEnter), R::kSwallow}}},
        RuleCase{"a repeating Enter that went down elsewhere is no press",
                 {{kButton, Repeat(NamedKey::kEnter), R::kSwallow},
                  {kButton, Up(NamedKey::kEnter), R::kSwallow}}},
        RuleCase{"Enter in a field selects its text on release, inserts nothing",
                 {{kField, Down(NamedKey::kEnter), R::kSwallow},
                  {kField, Up(NamedKey::kEnter), R::kSelectAll, true}}},
        RuleCase{"Enter in a field while the key repeats",
                 {{kResultField, Down(NamedKey::kEnter), R::kSwallow},
                  {kResultField, RepeatUp(NamedKey::kEnter), R::kSwallow},
                  {kResultField, Repeat(NamedKey::kEnter), R::kSwallow},
                  {kResultField, Up(NamedKey::kEnter), R::kSelectAll, true}}},
        RuleCase{"Enter's characters make no sound",
                 {{kField, Char(U'\r'), R::kSwallow},
                  {kButton, Char(U'\r'), R::kSwallow},
                  {kField, Char(U'\n', kCtrl), R::kSwallow},
                  {kButton, Char(U'\n', kCtrl), R::kSwallow}}},

        // Escape does nothing, without a sound.
        RuleCase{"Escape",
                 {{kField, Down(NamedKey::kEscape), R::kSwallow},
                  {kButton, Down(NamedKey::kEscape), R::kSwallow},
                  {kField, Char(0x1B), R::kSwallow},
                  {kClose, Char(0x1B), R::kSwallow},
                  {kElsewhere, Down(NamedKey::kEscape), R::kDefault}}},

        // The close button's keys.
        RuleCase{"Alt+C anywhere",
                 {{kField, AccessKey(U'c'), R::kPressClose},
                  {kResultField, AccessKey(U'c'), R::kPressClose},
                  {kButton, AccessKey(U'c'), R::kPressClose},
                  {kClose, AccessKey(U'c'), R::kPressClose},
                  {kElsewhere, AccessKey(U'c'), R::kPressClose},
                  {kIdLabel1, AccessKey(U'c'), R::kPressClose}}},
        RuleCase{"Alt+Shift+C",
                 {{kField, AccessKey(U'C'), R::kPressClose},
                  {kButton, AccessKey(U'C'), R::kPressClose},
                  {kElsewhere, AccessKey(U'C'), R::kPressClose}}},
        RuleCase{"Alt with another letter is not the window's",
                 {{kField, AccessKey(U'x'), R::kDefault},
                  {kButton, AccessKey(U'x'), R::kDefault},
                  {kElsewhere, AccessKey(U'x'), R::kDefault},
                  {kField, Down(NamedKey::kOther, kAlt), R::kDefault}}},
        RuleCase{"C or c on a button",
                 {{kButton, Down(U'c'), R::kPressClose},
                  {kButton, Down(U'C', kShift), R::kPressClose},
                  {kClose, Down(U'c'), R::kPressClose},
                  {kButton, Char(U'c'), R::kPressClose},
                  {kClose, Char(U'C', kShift), R::kPressClose}}},
        RuleCase{"C on a button where its character comes apart from the key",
                 {{kButton, Down(NamedKey::kOther), R::kDefault},
                  {kButton, Char(U'c'), R::kPressClose},
                  {kButton, Up(NamedKey::kOther), R::kDefault},
                  {kClose, Down(NamedKey::kOther, kShift), R::kDefault},
                  {kClose, Char(U'C', kShift), R::kPressClose}}},
        RuleCase{"c in a field is an ordinary character",
                 {{kField, Down(U'c'), R::kDefault},
                  {kField, Char(U'c'), R::kDefault},
                  {kField, Char(U'C', kShift), R::kDefault},
                  {kResultField, Down(U'C', kShift), R::kDefault},
                  {kElsewhere, Down(U'c'), R::kDefault}}},
        RuleCase{"C with Ctrl, AltGr or Command is no close",
                 {{kButton, Down(U'c', kCtrl), R::kDefault},
                  {kButton, Char(U'c', kCtrlAlt), R::kDefault},
                  {kField, Char(U'c', kCtrlAlt), R::kDefault},
                  {kButton, Down(U'c', kCommand), R::kDefault}}},
        RuleCase{"other characters",
                 {{kField, Char(U'7'), R::kDefault},
                  {kButton, Char(U'7'), R::kDefault},
                  {kButton, Down(U'x'), R::kDefault}}},

        // Ctrl+A.
        RuleCase{"Ctrl+A selects a field's whole text",
                 {{kField, Down(NamedKey::kA, kCtrl), R::kSelectAll, true},
                  {kField, Char(0x01, kCtrl), R::kSwallow, true}}},
        RuleCase{"Ctrl+A on a button is the button's",
                 {{kButton, Down(NamedKey::kA, kCtrl), R::kDefault},
                  {kButton, Char(0x01, kCtrl), R::kDefault},
                  {kButton, Down(NamedKey::kA, kCtrlAlt), R::kDefault}}},
        RuleCase{"Ctrl+Alt+A and Command+A are no select-all",
                 {{kField, Down(NamedKey::kA, kCtrlAlt), R::kDefault},
                  {kField, Down(NamedKey::kA, kCommand), R::kDefault}}},
        RuleCase{"a plain A is typed", {{kField, Down(NamedKey::kA), R::kDefault}}},
        RuleCase{"Ctrl+C and Alt+F4 are the control's and the window's own",
                 {{kField, Down(U'c', kCtrl), R::kDefault},
                  {kField, Down(NamedKey::kOther, kCtrl), R::kDefault},
                  {kButton, Down(NamedKey::kOther, kCtrl), R::kDefault},
                  {kButton, Down(NamedKey::kOther, kAlt), R::kDefault}}}),
    NameOf);

// These rows follow the remembered flag. Focus from the keyboard selects at once and sets it.
// Focus from a mouse press gives kDefault and leaves it unset, so the first LeftButtonUp selects
// and sets it, and the next one gives kDefault and lets the click place the caret.
// LeftButtonUp(false) is a release off the field: it leaves the flag unset, so a later release on
// the field still selects. FocusOut clears the flag. The prefix AutoSelect keeps these test names
// apart from those under Keys.
INSTANTIATE_TEST_SUITE_P(
    AutoSelect, KeyTable,
    ::testing::Values(
        RuleCase{"a field reached by the keyboard or the window's activation selects its text",
                 {{kField, FocusIn(), R::kSelectAll, true},
                  {kField, LeftButtonUp(), R::kDefault, true},
                  {kField, FocusOut(), R::kDefault},
                  {kResultField, FocusIn(), R::kSelectAll, true}}},
        RuleCase{
            "a click into a field selects when the button comes up, later clicks place the caret",
            {{kResultField, FocusIn(FocusCause::kMousePress), R::kDefault},
             {kResultField, LeftButtonUp(), R::kSelectAll, true},
             {kResultField, LeftButtonUp(), R::kDefault, true},
             {kResultField, Down(NamedKey::kEnter), R::kSwallow, true},
             {kResultField, Up(NamedKey::kEnter), R::kSelectAll, true}}},
        RuleCase{"leaving the field clears its auto-select: the next click selects again",
                 {{kField, FocusIn(FocusCause::kMousePress), R::kDefault},
                  {kField, LeftButtonUp(), R::kSelectAll, true},
                  {kField, FocusOut(), R::kDefault},
                  {kField, FocusIn(FocusCause::kMousePress), R::kDefault},
                  {kField, LeftButtonUp(), R::kSelectAll, true}}},
        RuleCase{"a release off the field selects nothing",
                 {{kField, FocusIn(FocusCause::kMousePress), R::kDefault},
                  {kField, LeftButtonUp(false), R::kDefault},
                  {kField, LeftButtonUp(), R::kSelectAll, true}}},
        RuleCase{"back from the field's own menu is no new focus",
                 {{kField, FocusIn(), R::kSelectAll, true},
                  {kField, FocusOut(), R::kDefault},
                  {kField, FocusIn(FocusCause::kMenuClosed), R::kDefault}}},
        RuleCase{"Ctrl+A counts as auto-select",
                 {{kField, FocusIn(FocusCause::kMousePress), R::kDefault},
                  {kField, Down(NamedKey::kA, kCtrl), R::kSelectAll, true},
                  {kField, LeftButtonUp(), R::kDefault, true}}},
        RuleCase{"every field remembers its own",
                 {{kField, FocusIn(), R::kSelectAll, true},
                  {kResultField, FocusIn(FocusCause::kMousePress), R::kDefault},
                  {kField, FocusOut(), R::kDefault},
                  {kResultField, LeftButtonUp(), R::kSelectAll, true}}},
        RuleCase{"buttons select nothing",
                 {{kButton, FocusIn(), R::kDefault}, {kButton, LeftButtonUp(), R::kDefault}}}),
    NameOf);

// Walks the whole ring once in each direction, so both ends are crossed as well as the steps
// between them.
TEST(NextInTabOrder, WrapsBothWays) {
  // Written out by hand rather than taken from the form, so a change of the tab order has to be
  // made here too.
  const int order[] = {kIdEingabe, kIdVol, kIdSeitenf, kIdOberf, kIdBerechne, kIdBitBtn1};
  // Must equal the length of the array above, as it is both the loop's end and the modulus.
  constexpr int n = 6;
  for (int i = 0; i < n; ++i) {
    SCOPED_TRACE(i);
    // At the last button, i = 5, the index (5 + 1) % 6 is 0, so the focus goes back to the first
    // field.
    EXPECT_EQ(NextInTabOrder(order[i], true), order[(i + 1) % n]);
    // Adding n before taking 1 away keeps the index from going negative, where % would give a
    // negative result: for i = 0 it is (0 + 5) % 6 = 5, the last button.
    EXPECT_EQ(NextInTabOrder(order[i], false), order[(i + n - 1) % n]);
  }
  // A label or an unknown id starts the order again.
  EXPECT_EQ(NextInTabOrder(kIdLabel1, true), kIdEingabe);
  // Going backwards from an unknown id also leads to the first field, not to the last button.
  EXPECT_EQ(NextInTabOrder(0, false), kIdEingabe);
}

// A result of 0 means that the caption has no access key.
TEST(AccessKeyOf, TheLetterAfterTheFirstSingleAmpersand) {
  EXPECT_EQ(AccessKeyOf("&Close"), U'c');
  // The key comes back in lower case though the caption writes a capital, so callers compare
  // against small letters.
  EXPECT_EQ(AccessKeyOf("&OK"), U'o');
  EXPECT_EQ(AccessKeyOf("Cancel"), 0u);
  // The doubled ampersand is passed over as a pair. Were its second half taken for a mark, the key
  // would be the space after it.
  EXPECT_EQ(AccessKeyOf("A && B &x"), U'x');
  // The umlaut comes back as one character, not as its first byte, and keeps its capital, unlike
  // the ASCII letters above.
  EXPECT_EQ(AccessKeyOf("&\u00D6ffnen"), U'\u00D6');
  // An ampersand with nothing behind it marks no key.
  EXPECT_EQ(AccessKeyOf("trailing&"), 0u);
}

// A caption and the three pieces it must fall into: the text before the key, the key itself and
// the text after it.
struct CaptionCase {
  const char* caption;
  // Without an access key the whole text is in the first piece and the other two are empty, as for
  // "Cancel".
  CaptionParts parts;
};

// The quotes keep the empty caption visible in a failure message.
void PrintTo(const CaptionCase& c, std::ostream* os) { *os << '"' << c.caption << '"'; }

// The instantiation gives no name function, so the cases are numbered by their place in the list,
// and a row put in the middle renumbers those after it.
class SplitCaptions : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(SplitCaptions, DrawTheAccessKeyApartAndTheAmpersandsAsWritten) {
  // The parts are compared one by one, so a failure tells which piece went wrong.
  const CaptionParts parts = SplitCaption(GetParam().caption);
  EXPECT_EQ(parts.before, GetParam().parts.before);
  // The key keeps the caption's own case because it is drawn: "&Close" gives "C" here, while
  // AccessKeyOf gives 'c' for the same caption.
  EXPECT_EQ(parts.key, GetParam().parts.key);
  EXPECT_EQ(parts.after, GetParam().parts.after);
}

// In "A && B &x &y" the pair becomes one "&" in the first piece, "A & B ", then "x" is the key,
// and the last ampersand vanishes to leave " y". In "&&&x" the first two form the pair and the
// third marks the x. The ampersand of "trailing&" has no character to mark, so it stays in the
// text.
INSTANTIATE_TEST_SUITE_P(Captions, SplitCaptions,
                         ::testing::Values(CaptionCase{"&Close", {"", "C", "lose"}},
                                           CaptionCase{"&OK", {"", "O", "K"}},
                                           CaptionCase{"Cancel", {"Cancel", "", ""}},
                                           CaptionCase{"", {"", "", ""}},
                                           // Only the first single ampersand marks the key; a later
                                           // one is left out, a doubled one is drawn as one.
                                           CaptionCase{"A && B &x &y", {"A & B ", "x", " y"}},
                                           CaptionCase{"&&&x", {"&", "x", ""}},
                                           // The key is a whole character, not a byte of it.
                                           CaptionCase{"&\u00D6ffnen", {"", "\u00D6", "ffnen"}},
                                           CaptionCase{"trailing&", {"trailing&", "", ""}}));

}  // namespace
}  // namespace tetraeder
