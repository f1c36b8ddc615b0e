/*
 * Runs the register commands through Init and Run and judges them by exit status, printed text and
 * the register file left behind. Most tests start from Init(kSmallClass), which names three
 * places, then change a topic with set and look at the result through show, list or the file
 * itself. Where printed text cannot tell enough, RegisterFile reads record r and the decoders take
 * entry r of BuildKeyTable(0), so the tool must have run with the same seed. A test makes the
 * files it needs itself, so the order between tests does not matter.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/utf8_path.h"
#include "register/cp1251.h"
#include "register/register_file.h"
#include "tools/register_commands_fixture.h"
#include "tools/tool_fixture.h"

namespace ortan {
namespace {

TEST_F(RegisterCommands, InitWritesEveryPlaceNamedOrEmptyWithNoChecks) {
  const ToolRun run = Init(kSmallClass);
  ASSERT_EQ(run.status, kExitDone) << run.err;
  // 480 places of 111 bytes each: 480 * 111 = 53280.
  ASSERT_EQ(std::filesystem::file_size(registerFile), 53280u);

  const KeyTable keys = BuildKeyTable(0);
  RegisterFile file(registerFile);
  for (int r = 0; r < kRecordCount; ++r) {
    const TStudentRec rec = file.ReadStudentRec(r);
    const KeyString& key = keys[static_cast<std::size_t>(r)];
    const std::string name = Cp1251ToUtf8(DecodeName(rec, key));
    if (r == RecordIndex(1, 1)) {
      EXPECT_EQ(name, "Абрамов А.А.");
    } else if (r == RecordIndex(2, 5)) {
      EXPECT_EQ(name, "Петров, П.П.");
    } else if (r == RecordIndex(12, 40)) {
      EXPECT_EQ(name, "Яковлева Ё.Ю.");
    } else {
      EXPECT_EQ(name, "") << "record " << r;
    }
    for (int topic = 1; topic <= kProgressWords; ++topic) {
      // ASSERT rather than EXPECT: a wrong key would otherwise report a failure for each topic of
      // each record.
      ASSERT_EQ(DecodeProgress(rec, key, topic), Progress{})
          << "record " << r << " topic " << topic;
    }
  }
}

TEST_F(RegisterCommands, ListShowsTheNamedPlacesOfAllGroupsOrOne) {
  ASSERT_EQ(Init(kSmallClass).status, kExitDone);
  const ToolRun all = Run({"list", registerFile});
  EXPECT_EQ(all.status, kExitDone);
  EXPECT_EQ(all.out,
            "group number  name\n"
            "    1      1  Абрамов А.А.\n"
            "    2      5  Петров, П.П.\n"
            "   12     40  Яковлева Ё.Ю.\n");
  EXPECT_EQ(Run({"list", registerFile, "--group", "2"}).out,
            "group number  name\n"
            "    2      5  Петров, П.П.\n");
}

TEST_F(RegisterCommands, SetThenShowRoundTrip) {
  ASSERT_EQ(Init(kSmallClass).status, kExitDone);
  // A fresh place yields just the headings, since show leaves out topics with neither an answer
  // nor a check.
  EXPECT_EQ(Run({"show", registerFile, "2", "5"}).out,
            "group 2, number 5: Петров, П.П.\n"
            "topic  answers  checks\n");

  // Mask 5 is binary 000101: bits 0 and 2 stand for answers 1 and 3, printed as +-+---.
  const ToolRun set = Run({"set", registerFile, "2", "5", "7", "--count", "3", "--mask", "5"});
  EXPECT_EQ(set.status, kExitDone) << set.err;
  EXPECT_EQ(set.out, "group 2, number 5, topic 7: answers +-+---, checks 3 (were ------, 0)\n");
  // Checks without a correct answer are enough for a row, so topic 30 must appear below with six
  // dashes.
  ASSERT_EQ(Run({"set", registerFile, "2", "5", "30", "--count", "13"}).status, kExitDone);

  EXPECT_EQ(Run({"show", registerFile, "2", "5"}).out,
            "group 2, number 5: Петров, П.П.\n"
            "topic  answers  checks\n"
            "    7  +-+---        3\n"
            "   30  ------       13\n");

  // Without --mask the answers found correct stay as they are.
  ASSERT_EQ(Run({"set", registerFile, "2", "5", "7", "--count", "0"}).status, kExitDone);
  const KeyTable keys = BuildKeyTable(0);
  const int r = RecordIndex(2, 5);
  // Read from the file, since the stored word is what counts here: mask 5 survives while the
  // checks drop from 3 to 0.
  EXPECT_EQ(DecodeProgress(RegisterFile(registerFile).ReadStudentRec(r),
                           keys[static_cast<std::size_t>(r)], 7),
            (Progress{5, 0}));
}

TEST_F(RegisterCommands, SetChangesOnlyTheTwoBytesOfItsTopic) {
  ASSERT_EQ(Init(kSmallClass).status, kExitDone);
  const std::string before = ReadBytes(registerFile);
  ASSERT_EQ(Run({"set", registerFile, "3", "9", "5", "--count", "4", "--mask", "63"}).status,
            kExitDone);
  const std::string after = ReadBytes(registerFile);
  ASSERT_EQ(after.size(), before.size());
  // Offset of topic 5's progress word: the whole records of 111 bytes before place 3/9, then 39
  // bytes into its own.
  const std::size_t word = 111u * static_cast<std::size_t>(RecordIndex(3, 9)) + 39;
  for (std::size_t i = 0; i < before.size(); ++i) {
    // The comparison works both ways: the word's two bytes must differ and the others must not.
    // Hence a nonzero count and mask, since a fresh topic holds zero for both and an unchanged
    // value could leave its byte as it was.
    EXPECT_EQ(before[i] != after[i], i == word || i == word + 1) << "file offset " << i;
  }
}

TEST_F(RegisterCommands, SetKeepsMaskBitsSixAndSeven) {
  ASSERT_EQ(Init(kSmallClass).status, kExitDone);
  const KeyTable keys = BuildKeyTable(0);
  const int r = RecordIndex(1, 1);
  const KeyString& key = keys[static_cast<std::size_t>(r)];
  RegisterFile file(registerFile);
  TStudentRec rec = file.ReadStudentRec(r);
  // 0xC1 sets bits 7, 6 and 0. The mask given to set may replace just the low six bits: 0xC1 &
  // 0xC0 gives 0xC0, and adding 2 gives the 0xC2 expected below.
  EncodeProgress(rec, key, 2, {0xC1, 1});
  file.WriteStudentRec(r, rec);

  ASSERT_EQ(Run({"set", registerFile, "1", "1", "2", "--count", "2", "--mask", "2"}).status,
            kExitDone);
  EXPECT_EQ(DecodeProgress(RegisterFile(registerFile).ReadStudentRec(r), key, 2),
            (Progress{0xC2, 2}));
}

TEST_F(RegisterCommands, CyrillicNamesRoundTrip) {
  // The length is counted in characters, not bytes: these 30 take 56 bytes in UTF-8 but one byte
  // each in code page 1251.
  const std::string longest = "Щербаковская-Ёлкина Эльвира Ю.";  // 30 characters
  ASSERT_EQ(Utf8Length(longest), 30u);
  const ToolRun run = Init(
      "group,number,name\n"
      "4,1,Ёжиков Ё.Ё.\n"
      "4,2,ёжикова ъ.ь.\n"
      "4,3," +
      longest +
      "\n"
      "4,4,Іванів І.Ї. №1\n");
  ASSERT_EQ(run.status, kExitDone) << run.err;
  EXPECT_EQ(Run({"list", registerFile}).out,
            "group number  name\n"
            "    4      1  Ёжиков Ё.Ё.\n"
            "    4      2  ёжикова ъ.ь.\n"
            "    4      3  " +
                longest +
                "\n"
                "    4      4  Іванів І.Ї. №1\n");
}

// Arguments and messages carry paths as UTF-8, whatever the system's own code page.
TEST_F(RegisterCommands, CommandsWorkInACyrillicFolder) {
  const std::filesystem::path folder = dir / PathFromUtf8("Группа 3 (осень)");
  std::filesystem::create_directory(folder);
  // PathToUtf8 rather than string(), which on Windows would convert to the system's code page and
  // could lose these letters.
  const std::string file = PathToUtf8(folder / "Spisok.dat");
  const std::string list = PathToUtf8(folder / "список.csv");
  WriteBytes(PathFromUtf8(list), kSmallClass);

  const ToolRun init = Run({"init", file, "--from", list});
  EXPECT_EQ(init.out, "Wrote " + file + ": 480 places, 3 with a name.\n") << init.err;
  EXPECT_EQ(Run({"set", file, "2", "5", "7", "--count", "3", "--mask", "5"}).status, kExitDone);
  EXPECT_EQ(Run({"show", file, "2", "5"}).out,
            "group 2, number 5: Петров, П.П.\n"
            "topic  answers  checks\n"
            "    7  +-+---        3\n");
  EXPECT_EQ(Run({"list", file, "--group", "12"}).out,
            "group number  name\n"
            "   12     40  Яковлева Ё.Ю.\n");
  const std::string absent = PathToUtf8(folder / PathFromUtf8("Нет.dat"));
  EXPECT_EQ(Run({"show", absent, "1", "1"}).err,
            "ortan-register: " + absent + ": File not found\n");
}

TEST_F(RegisterCommands, InitRefusesAnExistingRegisterUnlessForced) {
  ASSERT_EQ(Init(kSmallClass).status, kExitDone);
  // Gives the register a progress word and the journal a line, so that both the refusal and the
  // later move have something to preserve.
  ASSERT_EQ(Run({"set", registerFile, "1", "1", "1", "--count", "5"}).status, kExitDone);
  const std::string changed = ReadBytes(registerFile);

  // Init writes the new class list before the tool refuses the register, which is why the forced
  // run below can use classListFile as it stands.
  const ToolRun refused = Init("group,number,name\n3,3,Другой Д.Д.\n");
  EXPECT_EQ(refused.status, kExitFailed);
  EXPECT_TRUE(Contains(refused.err, registerFile + ": already exists")) << refused.err;
  EXPECT_EQ(ReadBytes(registerFile), changed);

  const std::string oldJournal = ReadBytes(dir / "Spisok.journal.csv");
  const ToolRun forced = Run({"init", registerFile, "--from", classListFile, "--force"});
  EXPECT_EQ(forced.status, kExitDone) << forced.err;
  EXPECT_EQ(Run({"list", registerFile}).out,
            "group number  name\n"
            "    3      3  Другой Д.Д.\n");
  // A forced init starts afresh: the old name and the count of 5 set above are both gone.
  EXPECT_EQ(Run({"show", registerFile, "1", "1"}).out,
            "group 1, number 1: \ntopic  answers  checks\n");
  // The old class's journal is moved aside under a name of its own, and said so; nothing else is
  // left beside the register.
  const std::vector<std::string> entries = DirectoryEntries();
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0], "Spisok.dat");
  EXPECT_TRUE(entries[1].starts_with("Spisok.journal.2") && entries[1].ends_with("Z.csv"))
      << entries[1];
  EXPECT_EQ(entries[2], "class.csv");
  EXPECT_EQ(ReadBytes(dir / entries[1]), oldJournal);
  EXPECT_TRUE(Contains(forced.out, "Moved the old journal to ")) << forced.out;
  EXPECT_TRUE(Contains(forced.out, entries[1])) << forced.out;
}

TEST_F(RegisterCommands, AMissingRegisterIsNamedWithTheCause) {
  const std::vector<std::vector<std::string>> commands = {
      {"list", registerFile},
      {"show", registerFile, "1", "1"},
      {"set", registerFile, "1", "1", "1", "--count", "0"},
  };
  for (const auto& args : commands) {
    const ToolRun run = Run(args);
    EXPECT_EQ(run.status, kExitFailed) << args[0];
    EXPECT_EQ(run.err, "ortan-register: " + registerFile + ": File not found\n") << args[0];
  }
  // The set among the commands must not create the register it failed to find.
  EXPECT_FALSE(std::filesystem::exists(registerFile));
}

TEST_F(RegisterCommands, AShortRegisterServesEveryPlaceButTheLast) {
  ASSERT_EQ(Init(kSmallClass).status, kExitDone);
  // 53280 - 111 = 53169, so exactly the last record, place 12/40, is cut off.
  std::filesystem::resize_file(registerFile, 53169);
  const std::string warning = "ortan-register: warning: " + registerFile +
                              " is 53169 bytes long, not 53280; it is read as far as it goes\n";
  const ToolRun served = Run({"show", registerFile, "12", "39"});
  EXPECT_EQ(served.status, kExitDone);
  EXPECT_EQ(served.err, warning);
  const ToolRun last = Run({"show", registerFile, "12", "40"});
  EXPECT_EQ(last.status, kExitFailed);
  // The warning about the length still comes first; the failure follows because the record asked
  // for is the missing one.
  EXPECT_EQ(last.err, warning + "ortan-register: " + registerFile + ": Read beyond end of file\n");
}

TEST_F(RegisterCommands, AnInvalidKeySeedFailsBeforeAnythingIsWritten) {
  SetEnvironment(kKeySeedVariable, "-5");
  const ToolRun run = Init(kSmallClass);
  EXPECT_EQ(run.status, kExitFailed);
  EXPECT_TRUE(Contains(run.err, "ORTAN_KEY_SEED")) << run.err;
  // class.csv is Init's own input; a register beside it would mean that the seed was checked too
  // late.
  EXPECT_EQ(DirectoryEntries(), (std::vector<std::string>{"class.csv"}));
}

TEST_F(RegisterCommands, TheKeySeedDecidesTheScrambling) {
  SetEnvironment(kKeySeedVariable, "2024");
  ASSERT_EQ(Init(kSmallClass).status, kExitDone);
  EXPECT_TRUE(Contains(Run({"list", registerFile}).out, "Петров, П.П."));
  // From here the same file is read with other keys, so the name must no longer come out readable.
  UnsetEnvironment(kKeySeedVariable);
  EXPECT_FALSE(Contains(Run({"list", registerFile}).out, "Петров, П.П."));
}

}  // namespace
}  // namespace ortan
