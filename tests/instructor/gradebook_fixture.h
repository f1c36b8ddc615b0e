/*
 * Gives gradebook tests a real register file and a journal beside it. A test places students and
 * adds journal lines in the order they should have happened, then calls Read, which also fails the
 * test if reading produced a warning. Register and journal are set separately, so a test can make
 * them disagree on purpose.
 */
#pragma once

#include <filesystem>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "checker/journal_line.h"
#include "checker/journal_recorder.h"
#include "instructor/gradebook.h"
#include "register/key_table.h"
#include "support/scratch_dir.h"
#include "support/test_register.h"

namespace ortan {

// A register in a scratch folder, with the journal lines and the ids a test gives it.
class GradebookTest : public ::testing::Test {
 protected:
  void SetUp() override { testing::CreateRegister(registerFile, keys); }

  void Student(int group, int number, const std::string& name, int topic, Progress progress) {
    testing::PutStudent(registerFile, keys, group, number, name, topic, progress);
  }

  // A journal line of this register: a check of `topic` from `before` to `after`.
  void Line(int group, int number, int topic, Progress before, Progress after, bool late,
            JournalEvent event = JournalEvent::Check, std::string registerName = "Spisok.dat") {
    JournalEntry entry;
    ++lines_;
    // The line's running number becomes its seconds: the seventh line is stamped 10:00:07Z. Times
    // stay valid and in order for up to 59 lines.
    entry.time =
        "2027-01-04T10:00:" + std::string(lines_ < 10 ? "0" : "") + std::to_string(lines_) + "Z";
    entry.computer = "lab-1";
    entry.user = "student";
    entry.event = event;
    entry.group = group;
    entry.number = number;
    entry.topic = topic;
    entry.check = after.count;
    entry.before = before;
    entry.after = after;
    entry.registerName = std::move(registerName);
    entry.late = late;
    journal_ += FormatJournalLine(entry);
    // The whole file is written anew from the header and the lines so far, so the journal on disk
    // is complete after each call.
    WriteBytes(JournalFileFor(registerFile), std::string(JournalHeader()) + journal_);
  }

  Gradebook Read() {
    std::ostringstream warnings;
    Gradebook gradebook = ReadGradebook(registerFile, keys, warnings, Language::English);
    EXPECT_EQ(warnings.str(), "");
    return gradebook;
  }

  ScratchDir dir;
  const KeyTable keys = BuildKeyTable();
  const std::filesystem::path registerFile = dir / "Spisok.dat";

 private:
  std::string journal_;
  int lines_ = 0;
};

}  // namespace ortan
