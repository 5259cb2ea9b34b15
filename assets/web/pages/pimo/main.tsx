import { Loaded, mountPage, Page, SkipLink, Tabs, useLoad, formatNumber } from "@kit";
import type { ComponentType } from "preact";
import { useLayoutEffect } from "preact/hooks";
import "./pimo.css";
import { Arcade } from "./arcade/Arcade";
import { answerField } from "./answerFocus";
import { ARENA_PATH, ArenaContext, useArena, useArenaState } from "./arena";
import { OwnAvatar } from "./Avatar";
import { ExamTrainer } from "./exam/ExamTrainer";
import { Learn } from "./learn/Learn";
import { Printouts } from "./print/Printouts";
import { Parents } from "./profile/Parents";
import { Profile } from "./profile/Profile";
import { enterRoom, ROOMS, useRoom, type RoomId } from "./rooms";
import { subjectOf } from "./subjects";
import type { ArenaView } from "./view";

const CONTENTS: Record<RoomId, ComponentType> = {
  lernen: Learn,
  trainer: ExamTrainer,
  drucken: Printouts,
  arcade: Arcade,
  profil: Profile,
  eltern: Parents,
};

const TABS = ROOMS.map(({ id, sign, name }) => ({
  id,
  label: (
    <>
      <span aria-hidden="true">{sign}</span>
      {name}
    </>
  ),
}));

function Greeting() {
  const { student, graph } = useArena();
  return (
    <div class="greeting">
      <OwnAvatar />
      <div>
        <h1>Hallo, {graph.student_name}!</h1>
        <p class="muted small">{graph.active_honor_title_de}</p>
      </div>
      <p class="points" key={student.xp_points}>
        ⭐ {formatNumber(student.xp_points)} XP
      </p>
    </div>
  );
}

function World({ first }: { first: ArenaView }) {
  const arena = useArenaState(first);
  const room = useRoom();
  const Room = CONTENTS[room];
  const { hue } = subjectOf(arena.student.active_grade);
  useLayoutEffect(() => document.documentElement.style.setProperty("--hue", String(hue)), [hue]);
  return (
    <ArenaContext.Provider value={arena}>
      <div class="world-bar no-print">
        <Greeting />
        <Tabs class="rooms" label="Bereiche" tabs={TABS} value={room} onChange={enterRoom} />
      </div>
      <div class="room" role="tabpanel" tabIndex={-1}>
        <Room />
      </div>
    </ArenaContext.Provider>
  );
}

/** Past the page's links and the choice of subject, grade and module. */
function taskField() {
  const room = document.querySelector<HTMLElement>(".room");
  return answerField() ?? room?.querySelector<HTMLElement>("button, input, select, textarea, a[href]") ?? room;
}

function PimoPage() {
  const first = useLoad<ArenaView>(ARENA_PATH);
  return (
    <>
      <SkipLink label="Zur Aufgabe springen" target={taskField} />
      <Page path="/pimo">
        <Loaded request={first}>{(view) => <World first={view} />}</Loaded>
      </Page>
    </>
  );
}

// The pictures' texts are measured, so their font has to be there first.
document.fonts.load("1em Inter").finally(() => mountPage(<PimoPage />));
