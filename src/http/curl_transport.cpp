#include "http/response_text.h"
#include "http/transports.h"
#include "http/url.h"
#include "support/numbers.h"
#include "support/process.h"

namespace oxel {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view kStatusMarker = "\n__HTTP_STATUS__:";

Command curl_command(const HttpRequest& request, const UrlParts& url) {
  const Milliseconds max_time = std::clamp<Milliseconds>(request.timeouts.read, 5s, 12h);
  Command command{.input = std::string(request.body.value_or("")),
                  .side_input = join(request.headers, "\n"),
                  .time_limit = max_time + 2s,
                  .max_output_bytes = request.max_reply_bytes};
  const auto add = [&command](std::initializer_list<std::string_view> arguments) {
    for (const std::string_view argument : arguments) command.arguments.emplace_back(argument);
  };
  // Without "-q" a line in the user's .curlrc could switch the certificate check off.
  add({"curl", "-q", "-sS", "--globoff", "--path-as-is", "-X", request.method});
  add({"--connect-timeout", "2.0", "--max-time", fixed_number(max_time / 1.0s, 1)});
  add({"-H", fmt::format("@{}", kSideInputPath)});
  if (request.body) add({"--data-binary", "@-"});
  add({"--dump-header", "/dev/stderr", "-w", fmt::format("{}%{{http_code}}", kStatusMarker)});
  add({fmt::format("{}{}", url.origin(), request.path)});
  return command;
}

/// Standard error holds every head that curl saw (a proxy's, an interim one, the final one) and then its complaint.
HttpResponse curl_response(const ProcessOutput& output) {
  const std::size_t last_head = output.err.rfind("\nHTTP/");
  const std::string_view head = std::string_view(output.err).substr(last_head == std::string::npos ? 0 : last_head + 1);
  HttpResponse response;
  if (head.starts_with("HTTP/")) response = read_http_head(head.substr(0, head.find("\r\n\r\n")));

  const std::size_t marker = output.out.rfind(kStatusMarker);
  response.body = output.out.substr(0, marker);
  if (marker != std::string::npos)
    response.status = parse_integer<std::uint16_t>(trim(output.out.substr(marker + kStatusMarker.size()))).value_or(0);
  return response;
}

std::string curl_complaint(const ProcessOutput& output) {
  for (const std::string_view line : split_lines(output.err))
    if (line.starts_with("curl: ")) return to_valid_utf8(line);
  return fmt::format("curl: exit status {}", output.exit_status);
}

/// The numbers are those of curl's manual. Where it is open whether the request went out, we assume that it did.
HttpFault curl_fault(const ProcessOutput& output) {
  switch (output.exit_status) {
    case 3:  // Malformed URL.
    case 5:
    case 6: return HttpFault::Resolve;
    case 7:
    case 35:  // The TLS handshake.
    case 60:  // The certificate.
    case 77: return HttpFault::Connect;
    case 28: return output.err.contains("Operation timed out") ? HttpFault::Read : HttpFault::Connect;
    case 55: return HttpFault::WriteBody;
    default: return HttpFault::Read;
  }
}

}  // namespace

HttpExchange exchange_through_curl(const HttpRequest& request) {
  const UrlParts url = split_url(request.origin);
  const Result<ProcessOutput> output = run_process(curl_command(request, url));
  if (!output) return {.fault = find_program("curl") ? HttpFault::Read : HttpFault::NoCurl, .reason = output.error()};

  HttpExchange exchange{.response = curl_response(*output), .peer = url.authority};
  if (!output->succeeded()) {
    exchange.fault = curl_fault(*output);
    exchange.reason = curl_complaint(*output);
  }
  return exchange;
}

}  // namespace oxel
