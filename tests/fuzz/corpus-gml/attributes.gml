graph [
  name "Karate"
  directed 0
  node [ id 0 label "Zo&#235;" club "Mr. Hi" age 42 score 0.5
         graphics [ x 1 y 2 fill "#ff0000" outline "#0000ff" type "diamond" w 20 h 20 ] pinned 1 ]
  node [ id 1 name "b" extra [ nested 1 ] ]
  edge [ source 0 target 1 label "heavy" weight 4 graphics [ fill "#00ff00" width 3 style "dashed" ] ]
]
