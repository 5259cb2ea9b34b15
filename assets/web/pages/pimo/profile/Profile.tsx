import { Button, Card, Form, Row, TextField, useFields } from "@kit";
import { useArena } from "../arena";
import { Avatar, HATS, SKINS } from "../Avatar";
import { Choice, Choices } from "../Choice";
import { Feedback } from "../Feedback";
import { Progress } from "./Progress";
import "./profile.css";

const TITLES = ["Zahlen- & Wissens-Entdecker", "Knobel-Profi", "Sprachtalent", "Labor-Legende", "Weltenbummler"];

export function Profile() {
  const { graph, act, requestAt } = useArena();
  const form = useFields({
    student_name: graph.student_name,
    honor_title_de: graph.active_honor_title_de,
    cube_skin: graph.active_cube_skin,
    avatar_hat: graph.active_avatar_hat,
  });
  const { cube_skin: skin, avatar_hat: hat } = form.values;
  return (
    <>
      <Card title="Das bist du">
        <div class="profile">
          <div class="profile-mirror">
            <Avatar key={skin + hat} skin={skin} hat={hat} mood="happy" />
          </div>
          <Form
            submit="Speichern"
            request={{ waiting: requestAt("profile").waiting }}
            onSubmit={() => act("profile", { action: "save_profile", ...form.values })}
          >
            <TextField label="Dein Name" {...form.bind("student_name")} />
            <Choices label="Farbe" class="choices-wardrobe">
              {Object.entries(SKINS).map(([id, { name }]) => (
                <Choice
                  sign={<Avatar skin={id} hat="none" />}
                  chosen={id === skin}
                  onChoose={() => form.set({ cube_skin: id })}
                >
                  {name}
                </Choice>
              ))}
            </Choices>
            <Choices label="Hut" class="choices-wardrobe">
              {Object.entries(HATS).map(([id, { name }]) => (
                <Choice
                  sign={<Avatar skin={skin} hat={id} />}
                  chosen={id === hat}
                  onChoose={() => form.set({ avatar_hat: id })}
                >
                  {name}
                </Choice>
              ))}
            </Choices>
            <TextField label="Dein Ehrentitel" {...form.bind("honor_title_de")} />
            <Row>
              {TITLES.map((title) => (
                <Button kind="chip" small onClick={() => form.set({ honor_title_de: title })}>
                  {title}
                </Button>
              ))}
            </Row>
          </Form>
        </div>
        <Feedback spot="profile" />
      </Card>
      <Progress title="Das hast du geschafft" />
    </>
  );
}
