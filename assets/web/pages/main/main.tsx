import { Contained, Header, Loaded, mountPage, RequestError, SkipLink } from "@kit";
import { useEffect, useRef } from "preact/hooks";
import { useWatched } from "./changes";
import { Chat } from "./chat/Chat";
import { EDITION_STATUS, type EditionProfile } from "./edition";
import { HeaderTools } from "./HeaderTools";
import { Studio } from "./studio/Studio";
import { addressOf, useSurface, type ChangeSurface, type Surface } from "./surface";
import "./main.css";

/** The chat stays mounted behind the studio, so that a visit there costs neither the conversation nor the draft. */
function Faces({ surface, change, edition }: { surface: Surface; change: ChangeSurface; edition?: EditionProfile }) {
  const isChat = surface.active_surface === "chat";
  return (
    <>
      <Chat
        hidden={!isChat}
        surface={surface}
        edition={edition}
        openStudio={(active_studio_tab) => change({ active_surface: "lab", active_studio_tab })}
      />
      {!isChat && (
        <main class="page">
          <Contained>
            <Studio surface={surface} change={change} />
          </Contained>
        </main>
      )}
    </>
  );
}

/** The paths on which the server opens the studio. */
const STUDIO_PATHS = ["/studio", "/lab", "/lab.html", "/cockpit"];

function MainPage() {
  const [request, change] = useSurface();
  const opened = useRef(false);
  const surface = request.data;
  const edition = useWatched<{ profile: EditionProfile }>(EDITION_STATUS).data?.profile;
  const address = surface && addressOf(surface);

  // The bare address always opens the chat; only the studio's own path opens the studio.
  const isStudioPath = STUDIO_PATHS.includes(location.pathname);
  useEffect(() => {
    if (surface?.active_surface === "lab" && !isStudioPath && !opened.current) change({ active_surface: "chat" });
    if (surface) opened.current = true;
  }, [surface]);
  useEffect(() => {
    if (address && opened.current) history.replaceState(null, "", address);
  }, [address, opened.current]);
  useEffect(() => {
    if (edition) document.title = edition.display_name;
  }, [edition]);

  function navigate(path: string) {
    if (path !== "/chat" && path !== "/studio") return false;
    change({ active_surface: path === "/chat" ? "chat" : "lab" });
    return true;
  }

  return (
    <div class={`main-frame main-${surface?.active_surface ?? "chat"}`}>
      {surface?.active_surface !== "lab" && (
        <SkipLink
          label="Zur Nachricht springen"
          target={() => document.querySelector<HTMLElement>(".composer textarea")}
        />
      )}
      <Header
        path={surface?.active_surface === "lab" ? "/studio" : "/chat"}
        onNavigate={navigate}
        tools={
          surface && <HeaderTools surface={surface} change={change} companyLabel={edition?.company_vault_label_de} />
        }
      />
      {surface && <RequestError request={request} />}
      <Loaded request={request}>{(surface) => <Faces surface={surface} change={change} edition={edition} />}</Loaded>
    </div>
  );
}

mountPage(<MainPage />);
