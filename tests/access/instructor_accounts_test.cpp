/*
 * Tests the instructors' accounts, kept as lines of a name, a tab and an Argon2id hash in the file
 * "instructors" of the private state. Set checks and trims the name, checks the password and adds
 * or replaces a line; Matches, Has, Names and Any read the file back. If there are no accounts
 * yet, a password file in the register's folder supplies the first one. A damaged accounts file
 * makes reading and writing throw, so that it is never overwritten.
 */
#include "access/instructor_accounts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "access/instructor_password.h"
#include "access/private_state.h"
#include "access/secret_file.h"
#include "access/secret_hash.h"
#include "support/scratch_dir.h"

namespace ortan {
namespace {

using Names = std::vector<std::string>;

// A register's folder "course" and the private state "private" beside it.
class InstructorAccountsTest : public testing::Test {
 protected:
  // Only the register's folder is made here; the private one is made by PrivateState when
  // Accounts() is first called.
  InstructorAccountsTest() { std::filesystem::create_directory(course()); }

  std::filesystem::path course() const { return dir / "course"; }
  // Builds a new object on each call, so a test that calls it again sees what is in the file and
  // not what an earlier object might remember.
  InstructorAccounts Accounts() const {
    return InstructorAccounts(PrivateState(dir / "private"), course());
  }
  std::string AccountsText() const { return ReadBytes(dir / "private" / "instructors"); }

  const ScratchDir dir;
};

TEST_F(InstructorAccountsTest, AreAddedListedAndRemovedByName) {
  const InstructorAccounts accounts = Accounts();
  EXPECT_EQ(accounts.File(), dir / "private" / "instructors");
  EXPECT_FALSE(accounts.Any());
  EXPECT_EQ(accounts.Names(), Names{});
  EXPECT_FALSE(accounts.Matches("Петрова А. В.", "anything at all"));

  // Set returns true when the account is new and false when it replaces the password of one that
  // exists, as further down.
  EXPECT_TRUE(accounts.Set("Петрова А. В.", "пароль Петровой"));
  EXPECT_TRUE(accounts.Set("  Sidorov  ", "Sidorov's password"));
  EXPECT_TRUE(accounts.Any());
  EXPECT_EQ(accounts.Names(), (Names{"Петрова А. В.", "Sidorov"})) << "trimmed, in their order";
  EXPECT_TRUE(accounts.Has("Sidorov"));
  EXPECT_TRUE(accounts.Has(" Петрова А. В."));
  EXPECT_FALSE(accounts.Has("Петрова"));
  EXPECT_TRUE(accounts.Matches("Петрова А. В.", "пароль Петровой"));
  EXPECT_TRUE(accounts.Matches(" Sidorov", "Sidorov's password"));
  EXPECT_FALSE(accounts.Matches("Петрова А. В.", "Sidorov's password")) << "each has their own";
  EXPECT_FALSE(accounts.Matches("sidorov", "Sidorov's password")) << "names are compared exactly";
  // Names are trimmed but passwords are not: the space at the end makes this another password.
  EXPECT_FALSE(accounts.Matches("Петрова А. В.", "пароль Петровой "));

  const std::string text = AccountsText();
  EXPECT_EQ(text.find("пароль"), std::string::npos) << "only hashes are kept";
  EXPECT_TRUE(text.starts_with("Петрова А. В.\t$argon2id$")) << text;

  // Set again: a new password for the same account.
  EXPECT_FALSE(accounts.Set("Sidorov", "a new password"));
  EXPECT_TRUE(accounts.Matches("Sidorov", "a new password"));
  EXPECT_FALSE(accounts.Matches("Sidorov", "Sidorov's password"));
  EXPECT_EQ(accounts.Names(), (Names{"Петрова А. В.", "Sidorov"}));

  // Remove tells whether there was an account to remove, so the second call returns false.
  EXPECT_TRUE(accounts.Remove("Петрова А. В."));
  EXPECT_FALSE(accounts.Remove("Петрова А. В."));
  EXPECT_FALSE(accounts.Matches("Петрова А. В.", "пароль Петровой"));
  EXPECT_EQ(Accounts().Names(), Names{"Sidorov"}) << "kept in the file";
}

TEST_F(InstructorAccountsTest, AddedAtOnceAllAreKept) {
  const Names names = {"Петрова", "Сидоров", "Иванова", "Smith"};
  std::vector<std::thread> adders;
  for (const std::string& name : names) {
    // Each thread has its own InstructorAccounts, so they meet only in the file. If two of them
    // read it before either wrote, one name would be lost.
    adders.emplace_back([&, name] { Accounts().Set(name, "long enough password"); });
  }
  for (std::thread& adder : adders) adder.join();
  Names kept = Accounts().Names();
  // The order in the file depends on which thread came first, so both lists are sorted before they
  // are compared.
  std::ranges::sort(kept);
  Names expected = names;
  std::ranges::sort(expected);
  EXPECT_EQ(kept, expected);
}

TEST_F(InstructorAccountsTest, RefuseNamesThatCannotGoIntoACell) {
  const struct {
    const char* name;
    NameFault fault;
  } cases[] = {
      {"", NameFault::Empty},
      {"   ", NameFault::Empty},
      {"Петрова, А. В.", NameFault::Separator},
      {"Петрова; Сидоров", NameFault::Separator},
      {"\"Петрова\"", NameFault::Separator},
      {"Петрова\tА.", NameFault::ControlCharacter},
      {"Петрова\nА.", NameFault::ControlCharacter},
      {"Петрова\x7F", NameFault::ControlCharacter},
      {"Петрова\xC2\x85", NameFault::ControlCharacter},  // NEL, a C1 control
      {"Петрова\xE0\x80\xAF", NameFault::NotUtf8},       // an overlong '/'
      {"Петрова\xED\xA0\x80", NameFault::NotUtf8},       // a surrogate
      {"Петров\xD0", NameFault::NotUtf8},                // cut in a letter
      {"\xFF", NameFault::NotUtf8},
  };
  const InstructorAccounts accounts = Accounts();
  for (const auto& c : cases) {
    // Trimmed first, as Set does: three spaces become an empty name and count as Empty. The same
    // fault must come from the check alone and from Set.
    EXPECT_EQ(InstructorNameFault(TrimmedName(c.name)), c.fault) << c.name;
    try {
      accounts.Set(c.name, "long enough password");
      ADD_FAILURE() << c.name << " was taken";
    } catch (const BadInstructorName& refused) {
      EXPECT_EQ(refused.fault(), c.fault) << c.name;
    }
  }
  // None of the refused names may leave an account behind.
  EXPECT_FALSE(accounts.Any());
}

TEST_F(InstructorAccountsTest, TakeNamesOfUpTo64Characters) {
  const std::string cyrillic64 = [] {
    std::string name;
    // Each letter takes two bytes in UTF-8, so a limit of 64 bytes would refuse this name at its
    // 33rd letter.
    for (int i = 0; i < 64; ++i) name += "Ж";  // 128 bytes: characters count
    return name;
  }();
  for (const std::string& name : {std::string("A"), std::string("O'Brien-Šimić 2"), cyrillic64}) {
    EXPECT_EQ(InstructorNameFault(name), std::nullopt) << name;
  }
  // One letter more makes 65 characters, the first length refused, for Cyrillic and ASCII alike.
  EXPECT_EQ(InstructorNameFault(cyrillic64 + "Ж"), NameFault::TooLong);
  EXPECT_EQ(InstructorNameFault(std::string(65, 'a')), NameFault::TooLong);
}

TEST_F(InstructorAccountsTest, RefuseAShortPasswordWithNothingStored) {
  const InstructorAccounts accounts = Accounts();
  // Characters count, not bytes: nine Cyrillic letters are 18 bytes and still too short.
  for (const char* password : {"", "123456789", "девятьбук"}) {
    EXPECT_THROW(accounts.Set("Петрова", password), PasswordTooShort) << password;
  }
  EXPECT_FALSE(accounts.Any());
  EXPECT_STREQ(PasswordTooShort().what(), "the password must have at least 10 characters");
  // Exactly ten letters, the shortest password taken.
  EXPECT_TRUE(LongEnoughPassword("десятьбукв"));
}

TEST_F(InstructorAccountsTest, TheSinglePasswordOfBeforeBecomesTheFirstInstructor) {
  const std::string hash = HashSecret("пароль преподавателя");
  WriteBytes(PasswordFileIn(course()), hash + "\n");
  EXPECT_EQ(PasswordFileIn(course()), course() / "ortan-server.password");

  const InstructorAccounts accounts = Accounts();
  // Asking for the names is enough to bring the old password over; no call to Set is needed.
  EXPECT_EQ(accounts.Names(), Names{"преподаватель"});
  EXPECT_TRUE(accounts.Matches("преподаватель", "пароль преподавателя"));
  // The old hash is carried over as it stands, since the password itself is not known here. It
  // goes on matching with the parameters and salt it was made with.
  EXPECT_EQ(AccountsText(), "преподаватель\t" + hash + "\n");
  EXPECT_EQ(ReadBytes(PasswordFileIn(course())), hash + "\n") << "the old file is left";

  // Once there are accounts the old file is no longer read: a removed account stays removed.
  accounts.Set("Петрова", "пароль Петровой");
  // Петрова is added first, so the accounts are not empty after this and the old file, still in
  // place, does not bring the removed name back.
  accounts.Remove("преподаватель");
  EXPECT_EQ(Accounts().Names(), Names{"Петрова"});
  // And `password` sets the first instructor's password again as an account.
  EXPECT_TRUE(Accounts().Set(kFirstInstructor, "a new password"));
  // The name comes back at the end of the list, as any new account does, and not at its former
  // place.
  EXPECT_EQ(Accounts().Names(), (Names{"Петрова", "преподаватель"}));
}

TEST_F(InstructorAccountsTest, AnOldFileWithoutAPasswordMakesNoAccount) {
  WriteBytes(PasswordFileIn(course()), "not a hash\n");
  EXPECT_FALSE(Accounts().Any());
  // An old file that holds no hash must not lead to an accounts file being written, not even an
  // empty one.
  EXPECT_FALSE(std::filesystem::exists(dir / "private" / "instructors"));
}

TEST_F(InstructorAccountsTest, ADamagedFileIsReadAsNoAccounts) {
  const std::string hash = HashSecret("long enough password");
  const InstructorAccounts accounts = Accounts();
  // Each text has one thing wrong: a space where the tab belongs, no hash, a comma in the name, a
  // name not trimmed, and the same name twice. The hash is otherwise a real one, so it is not what
  // the fault rests on.
  for (const std::string& text : std::vector<std::string>{
           "Петрова " + hash + "\n", "Петрова\tnot a hash\n", "Петрова, А.\t" + hash + "\n",
           " Петрова\t" + hash + "\n", "Петрова\t" + hash + "\nПетрова\t" + hash + "\n"}) {
    WriteSecretFile(accounts.File(), text);  // the owner's alone, as the accounts must be
    EXPECT_THROW(accounts.Names(), DamagedAccounts) << text;
    EXPECT_THROW(accounts.Matches("Петрова", "long enough password"), DamagedAccounts) << text;
    // Set has to read the file before it adds a line, and throws there. Writing on would replace
    // lines that someone could still mend by hand.
    EXPECT_THROW(accounts.Set("Сидоров", "long enough password"), DamagedAccounts) << text;
    EXPECT_EQ(ReadBytes(accounts.File()), text) << "left as it was";
  }
}

TEST_F(InstructorAccountsTest, AnUnknownNameCostsAVerificationOfTheSameHash) {
  // The stand-in hash is made at the accounts' own cost, so that verifying it takes as long.
  const auto parameters = [](std::string_view hash) {
    // Cuts off the last two fields, the salt and the hash. The inner rfind finds the '$' before
    // the hash and the outer one the '$' before the salt, so
    // "$argon2id$v=19$m=65536,t=2,p=1$salt$hash" becomes "$argon2id$v=19$m=65536,t=2,p=1".
    return std::string(hash.substr(0, hash.rfind('$', hash.rfind('$') - 1)));
  };
  // kNoAccountHash is a constant, so it does not follow when the cost used by HashSecret is
  // changed; both must be changed together, and the text expected below with them.
  EXPECT_EQ(parameters(kNoAccountHash), parameters(HashSecret("long enough password")));
  EXPECT_EQ(parameters(kNoAccountHash), "$argon2id$v=19$m=65536,t=2,p=1");
}

}  // namespace
}  // namespace ortan
