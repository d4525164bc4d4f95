/*
 * Builds definitions as XML text and offers a fixture that imports them. A definition wraps the
 * commands, users and grants that it is given, and the office example is the one that many tests
 * share. Arguments go into the text unescaped and between single quotes, so a test can also pass
 * broken markup through them.
 */
#pragma once

#include <string>

#include "VokMenuXML/MenuXmlImp.h"
#include "support/Raises.h"
#include "support/server/DatabaseTest.h"

// A command whose flags are false but for "enabled" and those that `flags` names.
inline std::string Command(const std::string& path, const std::string& shortName,
                           const std::string& attributes = "", const std::string& flags = "",
                           const std::string& children = "") {
  // The path is that of the parent and is empty at the top level.
  std::string text = "<command path='" + path + "' short_name='" + shortName + "' description='The " +
                     shortName + "' order='0' enabled='true' " + attributes;
  for (const std::string flag :
       {"constant", "new_segment", "show_in_menu", "show_in_obar", "can_link", "is_link", "abstract"}) {
    // Searches for the flag's name anywhere in the string. This works because no flag's name is
    // part of another's.
    text += " " + flag + (flags.find(flag) != std::string::npos ? "='true'" : "='false'");
  }
  return text + ">" + children + "</command>\n";
}

inline std::string Definition(const std::string& app, const std::string& commands,
                              const std::string& users = "", const std::string& grants = "") {
  return "<appright appname='" + app + "'>\n<commands>" + commands + "</commands><rights>" + users +
         "</rights><grants>" + grants + "</grants></appright>";
}

// Anna may open files, and through her role print them.
inline std::string Office(const std::string& password = "tulip") {
  // "file", "file.print" and "ANNA" are found despite their case. FILE.NONE and Nobody exist
  // nowhere and are skipped without an error, even in a strict import.
  return Definition(
      "OFFICE",
      Command("", "FILE") +
          Command("FILE", "OPEN", "module='Files'", "can_link", "<parameter name='MODE' value='r'/>") +
          Command("file", "PRINT", "module='FILES'") + Command("", "HELP", "", "constant") +
          Command("HELP", "AGAIN%OPEN", "", "is_link"),
      "<user name='Anna' enabled='01' type='00' password='" + password +
          "'><right name='FILE.OPEN'/><right name='FILE.NONE'/></user>"
          "<user name='Staff' enabled='0x01' type='01'><right name='file.print'/></user>",
      "<grant user='ANNA' role='Staff'/><grant user='Nobody' role='Staff'/>");
}

class ImportTest : public DatabaseTest {
 protected:
  // Returns the id of the application, whether new or found again, and raises if the import fails.
  int32_t Import(const std::string& text, bool withCommands = true) {
    return importer_.ImportBuffer(text.c_str(), static_cast<uint32_t>(text.size()), withCommands,
                                  /*lenient=*/false);
  }

  // Holds a pointer to the fixture's map. After RestartWith() a test has to set the map again
  // before it imports.
  MenuXmlImp importer_{&databases_};
};
