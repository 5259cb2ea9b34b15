import { Button, Card, Form, Select, Switch, TextField } from "@kit";
import { useState } from "preact/hooks";
import { useArena } from "../arena";
import { Choice, Choices } from "../Choice";
import { gradeName } from "../subjects";
import type { Student } from "../view";
import { Certificate } from "./Certificate";
import { Worksheet } from "./Worksheet";
import "./print.css";

const printButton = <Button onClick={() => print()}>🖨️ Jetzt drucken</Button>;

function WorksheetDesk() {
  const { view, student, act, requestAt } = useArena();
  const [moduleId, setModuleId] = useState(view.active_module.module_id);
  const [withSolutions, setWithSolutions] = useState(true);
  const tasks = student.worksheet_tasks;
  const modules = Object.fromEntries(view.modules_overview.map((row) => [row.module_id, row.book_chapter_title]));
  return (
    <>
      <Card class="no-print" title="Arbeitsblatt" subtitle={gradeName(student.active_grade)}>
        <Form
          submit="Arbeitsblatt erstellen"
          request={requestAt("print")}
          actions={tasks.length > 0 && printButton}
          onSubmit={() => act("print", { action: "generate_worksheet", module_id: moduleId })}
        >
          <Select label="Modul" options={modules} value={moduleId} onChange={setModuleId} />
          <Switch label="Lösungen auf eigener Seite" value={withSolutions} onChange={setWithSolutions} />
        </Form>
      </Card>
      {tasks.length > 0 && <Worksheet tasks={tasks} withSolutions={withSolutions} />}
    </>
  );
}

function CertificateDesk() {
  const { student, act, requestAt } = useArena();
  const [subject, setSubject] = useState(gradeName(student.active_grade));
  // The check code stands for the subject and the numbers of the moment it was issued.
  const [issued, setIssued] = useState<{ student: Student; subject: string }>();

  async function issue() {
    const subject_de = subject.trim() || gradeName(student.active_grade);
    const reply = await act("print", { action: "generate_certificate", subject_de });
    if (reply) setIssued({ student: reply.student_state, subject: subject_de });
  }
  return (
    <>
      <Card class="no-print" title="Zertifikat" subtitle="Mit deinem Namen, deinem Würfel und deinen Punkten">
        <Form
          submit="Zertifikat ausstellen"
          request={requestAt("print")}
          actions={issued && printButton}
          onSubmit={issue}
        >
          <TextField label="Fach" value={subject} onChange={setSubject} />
        </Form>
      </Card>
      {issued && <Certificate {...issued} />}
    </>
  );
}

export function Printouts() {
  const [isCertificate, setCertificate] = useState(false);
  return (
    <>
      <Choices label="Was soll gedruckt werden?" class="choices-cards no-print">
        <Choice sign="📄" chosen={!isCertificate} onChoose={() => setCertificate(false)}>
          Arbeitsblatt <small>Sieben Aufgaben für Stift und Papier</small>
        </Choice>
        <Choice sign="🏅" chosen={isCertificate} onChoose={() => setCertificate(true)}>
          Zertifikat <small>Deine Urkunde zum Aufhängen</small>
        </Choice>
      </Choices>
      <div class="print-desk">{isCertificate ? <CertificateDesk /> : <WorksheetDesk />}</div>
    </>
  );
}
