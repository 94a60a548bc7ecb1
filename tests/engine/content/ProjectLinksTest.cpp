/*
 * Checks how Project::load reads the "links" of project.json, a set of names with a web address
 * each. Both tests write a small project file to a scratch folder; unacceptable links must raise a
 * ContentError that mentions "links".
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/content/ContentError.hpp"
#include "engine/content/Project.hpp"
#include "support/ScratchFolder.hpp"

namespace zapt::testing {
namespace {

TEST(ProjectLinksTest, LinksAreReadByNameAndAbsentOnesAreEmpty) {
  ScratchFolder folder;
  folder.put("project.json",
             R"({"links": {"web": "https://example.org", "store": "http://example.org/app"}})");
  const Project project = Project::load(folder / "project.json");
  EXPECT_EQ(project.link("web"), "https://example.org");
  EXPECT_EQ(project.link("store"), "http://example.org/app");
  // A name that is not there gives an empty string, not an error.
  EXPECT_EQ(project.link("privacy"), "");
}

TEST(ProjectLinksTest, OnlyWebAddressesAreAccepted) {
  ScratchFolder folder;
  // The last two have the wrong shape: a number as address, and a list without names.
  for (const char* links :
       {R"({"web": "file:///etc/passwd"})", R"({"web": "--help"})", R"({"web": "https://example.org/a b"})",
        R"({"web": 3})", R"(["https://example.org"])"}) {
    SCOPED_TRACE(links);
    folder.put("project.json", std::string(R"({"links": )") + links + "}");
    try {
      Project::load(folder / "project.json");
      ADD_FAILURE() << "accepted";
    } catch (const ContentError& e) {
      EXPECT_NE(std::string(e.what()).find("links"), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace zapt::testing
