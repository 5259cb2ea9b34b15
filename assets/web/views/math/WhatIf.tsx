import { DemoMark, formatEuro, formatNumber, Grid, Slider, Stats, useFields } from "@kit";
import { Plot } from "../Plot";
import type { Visualization } from "./report";

/** The sliders, the cone and the parabola are one fixed example, whatever was calculated: a heater's running cost. */
export function WhatIf({ suite, withParabola }: { suite: Visualization; withParabola: boolean }) {
  const { values, bind } = useFields(
    Object.fromEntries(suite.sliders.map((slider) => [slider.variable, slider.current_val])),
  );
  const watts = values.U ** 2 / values.R;
  const kilowattHours = (watts * values.t) / 1000;
  const cone = suite.probability_cone_points;
  return (
    <>
      <DemoMark>Festes Beispiel: Stromkosten eines Heizgeräts</DemoMark>
      <Grid>
        {suite.sliders.map((slider) => (
          <Slider
            label={slider.label_de}
            min={slider.min_val}
            max={slider.max_val}
            step={slider.step_val}
            format={(value) => `${formatNumber(value)} ${slider.unit}`}
            {...bind(slider.variable)}
          />
        ))}
      </Grid>
      <Stats
        of={{
          Leistung: `${formatNumber(watts, 0)} W`,
          Energie: `${formatNumber(kilowattHours)} kWh`,
          Kosten: formatEuro(kilowattHours * values.c_kwh),
        }}
      />
      <Grid min={280}>
        <Plot
          title="Ausgangswerte mit 80- und 90-%-Korridor"
          xLabel="Laufzeit in h"
          yLabel="Kosten in €"
          line={cone.map(([t, median]) => [t, median])}
          bands={[
            cone.map((point) => [point[0], point[2], point[3]]),
            cone.map((point) => [point[0], point[4], point[5]]),
          ]}
        />
        {withParabola && (
          <Plot
            title="Funktionsverlauf"
            xLabel={suite.x_axis_label}
            yLabel={suite.y_axis_label}
            line={suite.function_plot_points}
            markers={suite.special_markers}
          />
        )}
      </Grid>
    </>
  );
}
