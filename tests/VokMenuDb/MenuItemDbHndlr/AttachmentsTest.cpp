// What commands refer to or carry: modules, parameters and icons.

#include <numeric>

#include "StoredMenuTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The operations here end in rows of flags.
constexpr bool kRaise = true;
// For calls that should answer false, null or kNoId where they could raise. Some errors raise all
// the same, as the tests show.
constexpr bool kQuiet = false;
constexpr bool kUnpositioned = false;

using MenuModulesTest = StoredMenuTest;

TEST_F(MenuModulesTest, NamesAreStoredInUpperCaseAndUnique) {
  EXPECT_EQ(menu_.SaveNewModule("Mailer", kRaise), kNewId);
  // The same name once upper-cased, so nothing is written: the calls listed below hold one ModRec,
  // which belongs to "Writer".
  EXPECT_TRUE(menu_.SaveModuleName(kEditor, "editor", kRaise, kRaise, kUnpositioned));
  EXPECT_TRUE(menu_.SaveModuleName(kEditor, "Writer", kRaise, kRaise, kUnpositioned));
  EXPECT_THAT(TakeCalls(), ElementsAre("GetNextId APPRIGHT_MODULENAMES", "NewRec MODULENAMES",
                                       "DefineKey MODULENAMES.MON_ID", "ModRec MODULENAMES"));

  EXPECT_RAISES(menu_.SaveNewModule("mailer", kRaise), VokExceptBaseArg, kDuplicateName, {"Name", "MAILER"});
  EXPECT_EQ(menu_.SaveNewModule("writer", kQuiet), kNoId);
  // The first flag is for a module that is not held and the second for a name that is taken, so
  // this raises although the first is quiet.
  EXPECT_RAISES(menu_.SaveModuleName(kEditor, "mailer", kQuiet, kRaise, kUnpositioned), VokExceptBaseArg,
                kDuplicateName, {"Name", "MAILER"});
  // Module 12 has a row, but under another application, so the handler opened for application 1
  // does not hold it.
  EXPECT_RAISES(menu_.SaveModuleName(kViewer, "x", kRaise, kQuiet, kUnpositioned), VokExceptBaseArg,
                kEntryMissing, {"MonId", "12"});
  EXPECT_THAT(Stored("MON_ID, APP_ID, CMN_NAME", "MODULENAMES"),
              ElementsAre("11|1|WRITER", "12|2|VIEWER", "101|1|MAILER"));
}

TEST_F(MenuModulesTest, ErasingClearsTheReferencesInOneTransaction) {
  EXPECT_TRUE(menu_.EraseModule(kEditor, /*clearReferences=*/true, kRaise, kUnpositioned));
  // The references go before the module's row. The inner CMD UPDATE joins the outer transaction,
  // so a single commit ends both.
  EXPECT_THAT(TakeCalls(),
              ElementsAre("DefineKey MODULENAMES.MON_ID", "BeginTransaction MOD_DEL",
                          "DefineKey COMMANDS.CMD_ID", "BeginTransaction CMD UPDATE", "ModRec COMMANDS",
                          "ModRec COMMANDS", "DelRec MODULENAMES", "EndTransaction commit"));
  // Just the module reference is cleared; icon 21 stays with the command that has it.
  EXPECT_THAT(Stored("MON_ID, ICO_ID", "COMMANDS", "CMD_ID IN (2, 3)"), ElementsAre("-1|-1", "-1|21"));
  EXPECT_THAT(Stored("MON_ID", "MODULENAMES"), ElementsAre("12"));
  EXPECT_RAISES(menu_.EraseModule(kEditor, /*clearReferences=*/true, kRaise, kUnpositioned), VokExceptBaseArg,
                kEntryMissing, {"MonId", "11"});
}

TEST_F(MenuModulesTest, AModuleWhoseRowIsGoneStaysHeldAndReferredTo) {
  Sql("DELETE FROM APPRIGHT_MODULENAMES");
  // The raise flags cover what the model lacks, and it still holds the module. A row that is gone
  // makes the call answer false instead.
  EXPECT_FALSE(menu_.SaveModuleName(kEditor, "x", kRaise, kRaise, kUnpositioned));
  EXPECT_FALSE(menu_.EraseModule(kEditor, /*clearReferences=*/true, kRaise, kUnpositioned));
  EXPECT_EQ(menu_.ModuleName(kEditor, kRaise), "EDITOR");
  // The references are still stored although their clearing was asked for.
  EXPECT_THAT(Stored("CMD_ID", "COMMANDS", "MON_ID = 11"), ElementsAre("2", "3"));
}

TEST_F(MenuModulesTest, ADatabaseWithoutTheTableRaises) {
  RestartWithParts({.moduleNames = false});
  // An absent table raises even with the quiet flag, because it is a fault of the set-up and not
  // of the arguments.
  EXPECT_RAISES(menu_.SaveNewModule("m", kQuiet), VokExceptBaseArg, kInvalidState, {"m"});
  EXPECT_RAISES(menu_.SaveModuleName(3, "m", kQuiet, kQuiet, kUnpositioned), VokExceptBaseArg, kInvalidState,
                {"3", "m"});
  EXPECT_RAISES(menu_.EraseModule(3, /*clearReferences=*/false, kQuiet, kUnpositioned), VokExceptBaseArg,
                kInvalidState, {"3"});
}

class MenuParametersTest : public StoredMenuTest {
 protected:
  // The stored parameters of OPEN, which the model must agree with.
  Texts OpenParameters() {
    std::vector<std::pair<std::string, std::string>> values;
    menu_.GetParameterValues(kOpen, values);
    Texts held;
    for (const auto& [name, value] : values) held.push_back(name + "|" + value);
    const Texts stored = Stored("PRM_PAR_NAME, PRM_PAR_VALUE", "PARAMETERS", "CMD_ID = 2");
    // Compared in any order, since the model need not list its parameters in the order of the
    // table.
    EXPECT_THAT(held, testing::UnorderedElementsAreArray(stored));
    return stored;
  }
};

TEST_F(MenuParametersTest, ANewNameIsUniqueWithinItsCommand) {
  EXPECT_EQ(menu_.SaveNewParameter(kOpen, "SIZE", "9", kRaise, kRaise)->id, kNewId);
  EXPECT_THAT(TakeCalls(), ElementsAre("GetNextId APPRIGHT_PARAMETERS", "NewRec PARAMETERS"));
  // The first flag covers a taken name and the second a command that is not held. The error names
  // the command's path, not the parameter.
  EXPECT_RAISES(menu_.SaveNewParameter(kOpen, "MODE", "", kRaise, kQuiet), VokExceptBaseArg, kEntryExists,
                {"FILE.OPEN"});
  EXPECT_EQ(menu_.SaveNewParameter(kOpen, "MODE", "", kQuiet, kRaise), nullptr);
  EXPECT_RAISES(menu_.SaveNewParameter(kUnknown, "MODE", "", kQuiet, kRaise), VokExceptMenu, kCommandMissing,
                {"99"});
  // With the second flag quiet, a parameter is saved even for a command that the model does not
  // hold.
  EXPECT_NE(menu_.SaveNewParameter(kUnknown, "MODE", "", kRaise, kQuiet), nullptr);
  EXPECT_THAT(OpenParameters(), ElementsAre("MODE|r", "PATH|docs", "SIZE|9"));
}

TEST_F(MenuParametersTest, ChangesReachJustTheOneRow) {
  // PATH has this value already, so no database call is made.
  EXPECT_TRUE(menu_.SetParameterValue(kOpenPath, "docs", kRaise, kUnpositioned));
  EXPECT_THAT(TakeCalls(), IsEmpty());
  EXPECT_TRUE(menu_.SetParameterValue(kOpen, "path", "tmp", kRaise, kUnpositioned));
  EXPECT_TRUE(menu_.SaveParameterValue(kOpenMode, "rw", kRaise, kUnpositioned));
  EXPECT_THAT(OpenParameters(), ElementsAre("MODE|rw", "PATH|tmp"));

  EXPECT_TRUE(menu_.EraseParametersOf(kSave, kUnpositioned));
  // Nothing is left to erase the second time, which is reported as false and not as an error.
  EXPECT_FALSE(menu_.EraseParametersOf(kSave, kUnpositioned));
  EXPECT_TRUE(menu_.SaveParameter(kOpen, "path", "DIR", "bin", kRaise, kRaise, kUnpositioned));
  EXPECT_TRUE(menu_.EraseParameter(kOpen, "mode", kRaise, kUnpositioned));
  EXPECT_THAT(OpenParameters(), ElementsAre("DIR|bin"));
  // PATH kept its id 32 when it became DIR, so a rename is an update of the row and not a new one.
  EXPECT_THAT(Stored("PRM_ID", "PARAMETERS"), ElementsAre("32", "34"));
}

TEST_F(MenuParametersTest, RefusesMissingParametersAndTakenNames) {
  // By id the gap is reported as a missing entry, by name, as in the next call, as a missing
  // parameter with the name in upper case.
  EXPECT_RAISES(menu_.SetParameterValue(kUnknown, "", kRaise, kUnpositioned), VokExceptBaseArg, kEntryMissing,
                {"PrmId", "99"});
  EXPECT_RAISES(menu_.SetParameterValue(kOpen, "none", "", kRaise, kUnpositioned), VokExceptMenu,
                kParameterMissing, {"NONE"});
  EXPECT_RAISES(menu_.EraseParameter(kUnknown, kRaise, kUnpositioned), VokExceptMenu, kParameterMissing,
                {"99"});
  // MODE is the parameter's own name, and it counts as taken too. SaveParameterValue is the call
  // that changes the value alone.
  EXPECT_RAISES(menu_.SaveParameter(kOpenMode, "MODE", "w", kQuiet, kRaise, kUnpositioned), VokExceptBaseArg,
                kEntryExists, {"Name", "MODE"});
  EXPECT_FALSE(menu_.SaveParameter(kOpenMode, "PATH", "w", kRaise, kQuiet, kUnpositioned));
  EXPECT_FALSE(menu_.SaveParameterValue(kUnknown, "", kQuiet, kUnpositioned));
  EXPECT_THAT(TakeCalls(), IsEmpty());
}

TEST_F(MenuParametersTest, WithoutARowOnlySetParameterValueChangesTheModel) {
  Sql("DELETE FROM APPRIGHT_PARAMETERS");
  // Answers false like the two calls below, but the model has taken "set" by then. The others
  // leave the held parameter as it is.
  EXPECT_FALSE(menu_.SetParameterValue(kOpenMode, "set", kRaise, kUnpositioned));
  EXPECT_FALSE(menu_.SaveParameterValue(kOpenMode, "saved", kRaise, kUnpositioned));
  EXPECT_FALSE(menu_.EraseParameter(kOpenMode, kRaise, kUnpositioned));
  EXPECT_EQ(menu_.GetParameter(kOpenMode, kRaise)->value, "set");
}

TEST_F(MenuParametersTest, ADatabaseWithoutTheTableRaises) {
  RestartWithParts({.parameters = false});
  EXPECT_RAISES(menu_.SaveNewParameter(kOpen, "P", "", kQuiet, kQuiet), VokExceptBaseArg, kInvalidState,
                {"FILE.OPEN"});
  // The argument is the command's path, which is empty for a command that is not held.
  EXPECT_RAISES(menu_.EraseParametersOf(kUnknown, kUnpositioned), VokExceptBaseArg, kInvalidState, {""});
  EXPECT_RAISES(menu_.SaveParameterValue(1, "", kQuiet, kUnpositioned), VokExceptBaseArg, kInvalidState);
  EXPECT_RAISES(menu_.EraseParameter(kOpen, "P", kQuiet, kUnpositioned), VokExceptBaseArg, kInvalidState);
}

class MenuIconsTest : public StoredMenuTest {
 protected:
  // Holds every byte value, zero among them.
  static VokBuf Image(uint8_t first) {
    VokBuf image(uint8_t{0}, IconRec::kImageSize);
    // The byte counter wraps after 255, so the 4096 bytes hold each value 16 times. Another first
    // value shifts the whole pattern, which tells the images apart.
    std::iota(image.Data(), image.Data() + image.Size(), first);
    return image;
  }
};

TEST_F(MenuIconsTest, ImagesReadBackByteForByte) {
  EXPECT_EQ(menu_.SaveNewIcon("PEN", Image(1), kRaise)->id, kNewId);
  EXPECT_TRUE(menu_.SaveIconImage(kFolder, Image(2), kRaise, kUnpositioned));
  // Read by a newly opened handler, so the bytes come from the table and a zero among them must
  // not have cut the image short.
  EXPECT_TRUE(Fresh().FindIcon("PEN", kRaise)->ImageEquals(Image(1)));
  EXPECT_TRUE(Fresh().FindIcon("FOLDER", kRaise)->ImageEquals(Image(2)));

  EXPECT_TRUE(menu_.SaveIcon(kNewId, "INK", Image(3), kRaise, kRaise, kUnpositioned));
  EXPECT_TRUE(menu_.FindIcon("INK", kRaise)->ImageEquals(Image(3)));
  EXPECT_TRUE(Fresh().FindIcon("INK", kRaise)->ImageEquals(Image(3)));
}

TEST_F(MenuIconsTest, RefusesTakenNamesMissingIconsAndOtherSizes) {
  // The name is compared in any case, but the error repeats it as it was given.
  EXPECT_RAISES(menu_.SaveNewIcon("folder", Image(1), kRaise), VokExceptBaseArg, kEntryExists, {"folder"});
  EXPECT_RAISES(menu_.SaveIcon(kFolder, "FOLDER", Image(1), kQuiet, kRaise, kUnpositioned), VokExceptBaseArg,
                kEntryExists, {"Name", "FOLDER"});
  // Icon 22 has a row but is not held by this handler.
  EXPECT_RAISES(menu_.SaveIconImage(kDisk, Image(1), kRaise, kUnpositioned), VokExceptBaseArg, kEntryMissing,
                {"IcoId", "22"});
  // A wrong size raises in spite of the quiet flag.
  EXPECT_RAISES(menu_.SaveNewIcon("PEN", VokBuf(uint8_t{0}, 4095), kQuiet), VokExceptBaseArg, kSizeMismatch,
                {"Reqsize/Size: 4096/4095"});
  // The id was drawn before the size was checked, so the refused icon uses one up without writing
  // a row.
  EXPECT_THAT(TakeCalls(), ElementsAre("GetNextId APPRIGHT_ICONS"));
}

TEST_F(MenuIconsTest, ErasingClearsTheReferencesOnRequest) {
  menu_.SaveNewIcon("PEN", Image(1), kRaise);
  menu_.SetItemsField({menu_.GetItem(kSave, kRaise)}, kNewId, &CommandRec::iconId, kRaise, kRaise);
  TakeCalls();
  // SAVE refers to the new icon, and without the clearing it goes on naming 101 after the icon is
  // gone, as the query below shows.
  EXPECT_TRUE(menu_.EraseIcon(kNewId, /*clearReferences=*/false, kRaise, kUnpositioned));
  EXPECT_TRUE(menu_.EraseIcon(kFolder, /*clearReferences=*/true, kRaise, kUnpositioned));
  // Both belong to the second erasure. The first has one row to delete and opens no transaction.
  EXPECT_THAT(TakeCalls("Begin"), ElementsAre("BeginTransaction ICO_DEL", "BeginTransaction CMD UPDATE"));
  EXPECT_THAT(Stored("CMD_ID, MON_ID, ICO_ID", "COMMANDS", "CMD_ID IN (2, 3)"),
              ElementsAre("2|11|-1", "3|11|101"));
  EXPECT_THAT(Stored("ICO_ID", "ICONS"), ElementsAre("22"));
  EXPECT_FALSE(menu_.HasIcon(kFolder));
}

TEST_F(MenuIconsTest, AnImageFieldOfAnotherSizeIsNeitherReadNorWritten) {
  // One byte too short, and twice the length: the field has to match exactly, not merely be large
  // enough.
  for (const int16_t size : {int16_t{4095}, int16_t{8192}}) {
    standin::Database appRight = standin::AppRightDatabase();
    standin::Named(standin::Named(appRight.records, "ICONS").fields, "ICO_ICON").length = size;
    menu_.Close();
    RestartWith({standin::SystemDatabase(), appRight});
    // Gives Open an icon to load. The size is checked when a row is read, which is why opening
    // without an application succeeds further down.
    Sql("INSERT INTO APPRIGHT_ICONS (ICO_ID, APP_ID) VALUES (21, 1)");

    const std::string sizes = "Reqsize/Size: 4096/" + std::to_string(size);
    EXPECT_RAISES(menu_.Open(&databases_, kApp, kUser, ""), VokExceptBaseArg, kSizeMismatch, {sizes});
    // An error while loading must not leave the handler half open.
    EXPECT_FALSE(menu_.IsOpen());
    // Open again without loading anything, for the write.
    EXPECT_TRUE(menu_.Open(&databases_, kNoId, kNoId, ""));
    EXPECT_RAISES(menu_.SaveNewIcon("PEN", Image(1), kRaise), VokExceptBaseArg, kSizeMismatch, {sizes});
  }
}

}  // namespace
