#include <gmock/gmock.h>

#include "http/gateway_client.h"
#include "http/graph_client.h"
#include "http/model_client.h"
#include "http/transports.h"
#include "testing/sandbox.h"
#include "testing/stand_in_server.h"

namespace oxel::testing {
namespace {

using namespace std::chrono_literals;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;
using Reply = StandInReply;

class HttpClients : public ::testing::Test {
 protected:
  Result<HttpResponse> ask_gateway(const Reply& reply, Milliseconds timeout = 10s) {
    server.on("GET /x", reply);
    return gateway_http_request({server.url(), "key"}, "GET", "/x", std::nullopt, timeout);
  }

  // Unlike the gateway client, this one takes `host:port` without a scheme. The last credential is
  // sent as it stands after `Authorization: Basic`.
  GraphReply ask_graph(const Reply& reply) {
    server.on("POST /x", reply);
    return graph_backend_json_request({server.address(), "key", "dG9r"}, "POST", "/x", "{}", {10s, 10s});
  }

  // Static because it needs no server, so a test can aim it at https or at a refusing port. The
  // body is 14 bytes long, which is the Content-Length expected below.
  static auto ask_model(std::string_view url, std::string header = "Authorization: Bearer s3cret") {
    return llm_http_request({"POST", url, "/v1/chat", {header}, R"({"q":"privat"})", 10s, 15500ms});
  }

  // The base ends in `/v1/` and the path starts with `/v1`, so the registered route is reached
  // only if the joined URL names the version once.
  auto ask_model(const Reply& reply) {
    server.on("POST /v1/chat", reply);
    return ask_model(server.url() + "/v1/");
  }

  StandInServer server;
  const Json answer = {{"text", "Grüße aus Köln"}};
};

TEST_F(HttpClients, EachWritesItsOwnHead) {
  // An empty key still yields an `X-API-Key` line, and an empty body, unlike `std::nullopt`,
  // yields a content type and `Content-Length: 0`.
  ASSERT_TRUE(gateway_http_request({server.url(), ""}, "POST", "/a?b=c", "", 10s));
  ask_graph(Reply::json(answer));
  ASSERT_TRUE(ask_model(Reply::json(answer)));

  // A `|` in the list stands for a line break. The whole head is compared as one string, so the
  // order and spelling of the headers count too.
  const auto head = [&](std::string_view first_line, std::string_view headers) {
    return fmt::format("{} HTTP/1.1\r\nHost: {}\r\n{}\r\nConnection: close\r\n\r\n", first_line, server.address(),
                       replace_all(headers, "|", "\r\n"));
  };
  const auto requests = server.requests();
  EXPECT_EQ(requests.at(0).head, head("POST /a?b=c",
                                      "X-API-Key: |User-Agent: OxelEditionUpdater/0.2.0|"
                                      "Content-Type: application/json|Content-Length: 0"));
  EXPECT_EQ(requests.at(1).head, head("POST /x",
                                      "Content-Type: application/json|Accept: application/json|"
                                      "X-API-Key: key|Authorization: Basic dG9r|Content-Length: 2"));
  EXPECT_EQ(requests.at(2).head, head("POST /v1/chat",
                                      "Authorization: Bearer s3cret|"
                                      "Content-Type: application/json|Content-Length: 14"));
  EXPECT_EQ(requests.at(2).json()["q"], "privat");
}

TEST_F(HttpClients, ControlCharactersNeverLeaveTheProcess) {
  EXPECT_FALSE(gateway_http_request({server.url(), "k\r\nX: y"}, "GET", "/x", std::nullopt, 10s));
  EXPECT_FALSE(gateway_http_request({server.url(), "k"}, "GET", "/x\r\nX: y", std::nullopt, 10s));
  // The graph client reports no error text here, but `request_written` must be false, which tells
  // a caller that the backend cannot have seen the request.
  EXPECT_FALSE(graph_backend_json_request({server.address(), "k", "t"}, "GET\n", "/", {}, {10s, 10s}).request_written);
  EXPECT_THAT(ask_model("https://h", "Authorization: Bearer k\n@/etc/passwd").error().message,
              StartsWith("Request refused"));
  // The empty log covers the three requests addressed to this server. The model request above
  // names another host, so its error text is the evidence there.
  EXPECT_TRUE(server.requests().empty());
}

TEST_F(HttpClients, GatewayTakesAnyWholeReply) {
  // Chunk sizes are hexadecimal: `A` announces ten bytes, the line break plus `23456789`. The
  // break inside the chunk is data and must survive, while the extension `;ext=1` and the trailer
  // must not reach the body.
  const auto response =
      ask_gateway(Reply::raw("HTTP/1.1 OK\r\nX-Root: a\r\nx-root:  b \r\nTransfer-Encoding: gzip, CHUNKED"
                             "\r\n\r\n5;ext=1\r\nhello\r\nA\r\n\r\n23456789\r\n0\r\nTrailer: 1\r\n\r\n"));
  // The status line has no number, which is read as 500 and still returned as a value. Of two
  // headers with the same name, the later one counts.
  EXPECT_EQ(response.value().status, 500);
  EXPECT_EQ(response->header("x-root"), "b");
  EXPECT_EQ(response->body, "hello\r\n23456789");
  EXPECT_EQ(ask_gateway(Reply::raw("HTTP/1.1 204 No Content\r\n\r\n")).value().status, 204);
}

TEST_F(HttpClients, GatewayFailsOnWhatIsNotWhole) {
  const std::string chunked = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
  // The raw bodies break the chunk format in three ways: `zz` is no hexadecimal number, sixteen
  // `f` are the largest 64-bit size, which overflows if anything is added to it, and after the two
  // bytes `ab` there is `cd` where a line break must stand.
  for (const Reply& reply : {Reply::text("container").cut_short(1), Reply::text("container").chunked(4).cut_short(5),
                             Reply::raw(chunked + "zz\r\n"), Reply::raw(chunked + "ffffffffffffffff\r\nab"),
                             Reply::raw(chunked + "2\r\nabcd0\r\n\r\n")})
    EXPECT_THAT(ask_gateway(reply).error(), StartsWith("Read failed: "));
  EXPECT_THAT(ask_gateway(Reply::text("late").delayed(60s), 500ms).error(), StartsWith("Read failed: "));
  EXPECT_EQ(ask_gateway(Reply::raw("")).error(), "Invalid HTTP response (missing header separator)");
  EXPECT_THAT(gateway_http_request({refusing_url(), ""}, "GET", "/", {}, 10s).error(),
              StartsWith("Connect failed to 127.0.0.1:"));
  // 99999 exceeds the highest port, 65535, so this fails before a connection is tried.
  EXPECT_EQ(gateway_http_request({"h:99999", ""}, "GET", "/", {}, 10s).error(),
            "DNS/Addr error for h:99999: invalid port value");
}

TEST_F(HttpClients, GraphYieldsJsonFromStatus200Only) {
  const std::string text = to_json(answer);
  // JSON is also found between other text, and a body that is declared as chunked but is plain
  // JSON is taken as it is.
  for (const Reply& reply : {Reply::json(answer).chunked(3), Reply::raw("HTTP/1.0 200 OK\r\n\r\nlog: " + text + " end"),
                             Reply::raw("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n" + text)})
    EXPECT_EQ(ask_graph(reply).value, answer);
  EXPECT_EQ(ask_graph(Reply::text("[{},{}]")).value.value().size(), 2);
  // The last reply is valid JSON followed by 16 MiB of blanks, so its size alone is the reason for
  // the refusal. `request_written` stays true for these replies because the backend did get the
  // request.
  for (const Reply& reply : {Reply::json(answer, 201), Reply::json(answer).cut_short(1), Reply::text("\xff{}"),
                             Reply::text(text + std::string(16 << 20, ' '))}) {
    const GraphReply refused = ask_graph(reply);
    EXPECT_FALSE(refused.value);
    EXPECT_TRUE(refused.request_written);
  }
  EXPECT_FALSE(graph_backend_json_request({refusing_url()}, "GET", "/", {}, {10s, 10s}).request_written);
}

TEST_F(HttpClients, ModelAnswersSurviveChunkingAndRefusalsCarryTheirStatus) {
  // Status 201 is accepted here, unlike in the graph client, and the next line shows that an
  // answer need not be JSON, though it is trimmed.
  EXPECT_EQ(ask_model(Reply::json(answer, 201).chunked(1)).value(), to_json(answer));
  EXPECT_EQ(ask_model(Reply::text(" no json\n")).value(), "no json");

  const ModelEndpointError busy = ask_model(Reply::text("", 503)).error();
  EXPECT_EQ(busy.message, "HTTP status error: HTTP/1.1 503 Error");
  EXPECT_EQ(busy.status, 503);
  EXPECT_THAT(ask_model(Reply::json(answer).cut_short(2)).error().message, StartsWith("HTTP read error: "));
  const ModelEndpointError away = ask_model(refusing_url()).error();
  EXPECT_THAT(away.message, StartsWith("Connect timeout/refused (127.0.0.1:"));
  EXPECT_FALSE(away.request_written);
}

TEST_F(HttpClients, HttpsKeepsSecretsOffTheCommandLineAndHeedsTheExitStatus) {
  // The script saves its arguments to a file, then prints a body and a last line with the status
  // from `CODE`, the form in which the client expects curl to report it.
  install_fake_program("curl", R"(echo "$@" > arguments; printf '{"a":1}\n__HTTP_STATUS__:%s' $CODE; exit $EXIT)");
  const auto ask = [](const char* code, const char* exit_status) {
    set_env("CODE", code);
    set_env("EXIT", exit_status);
    return ask_model("HTTPS://h/v1");
  };
  EXPECT_EQ(ask("201", "0").value(), R"({"a":1})");
  EXPECT_THAT(read_file("arguments").value(), AllOf(HasSubstr("--max-time 15.5"), HasSubstr(" https://h/v1/chat"),
                                                    Not(HasSubstr("s3cret")), Not(HasSubstr("privat"))));
  // A failing HTTP status takes precedence over curl's exit status. With status 200, a nonzero
  // exit still makes the answer an error, even though a body arrived.
  EXPECT_EQ(ask("404", "18").error().message, R"(HTTPS https://h/v1/chat returned HTTP 404: {"a":1})");
  EXPECT_EQ(ask("200", "28").error().message, "HTTPS https://h/v1/chat broke off: curl: exit status 28");

  set_env("PATH", "/nowhere");
  EXPECT_THAT(ask_model("https://h").error().message, StartsWith("Failed to invoke curl for HTTPS https://h/v1/chat"));
}

TEST_F(HttpClients, RealCurlCarriesHeadersAndLargeBinaryBodies) {
  // curl can take a leading `@` as the name of a file to send, so the body must arrive literally.
  // The explicit length 4 is needed because the literal starts with a NUL byte, which would
  // otherwise end it.
  const std::string body = "@/etc/passwd" + repeat(std::string_view("\0\xff\r\n", 4), 300'000);
  // The reply ends in what looks like the status line from the test above. It must stay in the
  // body, and the status must stay 200.
  const Reply reply = Reply::text(body + "\n__HTTP_STATUS__:404").with_header("X-Root", "abc");
  server.on("POST /{a,b}", {reply.chunked(999), reply.cut_short(9)});
  const std::string origin = server.url();
  // Unless told not to, curl expands `{a,b}` into two URLs. The empty `Expect:` stops it from
  // waiting for a `100 Continue` before it sends a large body.
  const HttpRequest request{"POST", origin, "/{a,b}", {"X-API-Key: key", "Expect:"}, body, {30s, 30s}};

  const HttpExchange whole = exchange_through_curl(request);
  EXPECT_FALSE(whole.fault) << whole.reason;
  EXPECT_EQ(whole.response.status, 200);
  EXPECT_EQ(whole.response.header("x-root"), "abc");
  // Comparing inside `EXPECT_TRUE` keeps a failure from printing more than a megabyte of binary
  // data.
  EXPECT_TRUE(whole.response.body == body + "\n__HTTP_STATUS__:404");
  EXPECT_TRUE(server.requests().at(0).body == body);
  EXPECT_EQ(server.requests().at(0).header("x-api-key"), "key");

  EXPECT_EQ(exchange_through_curl(request).fault, HttpFault::Read);
  EXPECT_FALSE(exchange_through_curl({"GET", refusing_url(), "/", {}, {}, {30s, 30s}}).request_written());
}

}  // namespace
}  // namespace oxel::testing
