/*
 * Feeds argument lists, and at times the value of an environment variable, to the command line
 * parser and checks the edition, mode and address it returns, or that it returns an error. The
 * program name comes first in each list, as in `argv`, because it can decide the edition.
 */
#include "app_shell/command_line.h"

#include <gmock/gmock.h>

namespace oxel {
namespace {

Result<Options> parse(const Texts& arguments, const std::optional<std::string>& variable = {}) {
  return parse_command_line(arguments, variable);
}

TEST(CommandLine, ChoosesTheEditionByOptionThenVariableThenName) {
  // The option beats both the variable "code" and the name "pimo"; spaces and case in its value do
  // not matter.
  EXPECT_EQ(parse({"pimo", "--edition", " Jura "}, "code")->edition, Edition::LegalDe);
  EXPECT_EQ(parse({"oxel", "--edition=oxel-legal-citizen-de"})->edition, Edition::LegalCitizenDe);
  EXPECT_EQ(parse({"pimo", "--edition=Oxel"})->edition, Edition::Universal);
  EXPECT_EQ(parse({"pimo"}, "code")->edition, Edition::Code);
  EXPECT_EQ(parse({"/opt/Oxel-Legal-Citizen"})->edition, Edition::LegalCitizenDe);
  // Just the last part of the path counts, so the directory "code" does not select that edition.
  EXPECT_EQ(parse({"/home/code/oxel"})->edition, Edition::Universal);
}

TEST(CommandLine, ReadsModesAndAddresses) {
  // `--ipc` takes the two words after it, and options may still follow. The brackets around the
  // IPv6 host are removed, and port 0 is valid.
  const Options ipc = parse({"oxel", "--ipc", "GET", "/x", "--addr", "[::1]:80", "-p", "0"}).value();
  EXPECT_EQ(ipc.mode_arguments, (Texts{"GET", "/x"}));
  EXPECT_EQ(ipc.address.host, "::1");
  EXPECT_EQ(ipc.address.port, 0);
  EXPECT_EQ(parse({"oxel", "--interact", "--self-test"})->mode, RunMode::Interact);
  EXPECT_EQ(parse({"oxel", "--interact", "Hallo", "--edition-info"})->mode, RunMode::EditionInfo);
}

TEST(CommandLine, RefusesBadValues) {
  // 65536 is one more than the largest port.
  for (const Texts& arguments : std::vector<Texts>{{"oxel", "-p", "65536"},
                                                   {"oxel", "--port"},
                                                   {"oxel", "--bind", "localhost"},
                                                   {"oxel", "--ipc", "GET"},
                                                   {"oxel", "--prot", "1"},
                                                   {"oxel", "--edition", "bogus"},
                                                   {"oxel", "--edition="}})
    EXPECT_FALSE(parse(arguments)) << arguments[1];
  // A bad variable is an error that lists the valid names; the parser does not fall back to the
  // program name.
  EXPECT_THAT(parse({"oxel"}, "bogus").error(), ::testing::HasSubstr("oxel, pimo, legal-de, buerger-recht, code"));
  EXPECT_EQ(parse({"oxel", "--version"})->mode, RunMode::Version);
}

}  // namespace
}  // namespace oxel
